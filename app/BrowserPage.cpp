#include "app/BrowserPage.h"

#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollBar.h"
#include "translations/Language.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QtGlobal>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// The program's own scroll bars in the form (not those of Qt's scroll areas).
QList<ScrollBar*> scrollBarsOf(const Form& form)
{
    QList<ScrollBar*> bars;
    for (QScrollBar* bar : form.findChildren<QScrollBar*>()) {
        if (auto* own = dynamic_cast<ScrollBar*>(bar))
            bars.append(own);
    }
    return bars;
}

// Qt offers the user of a screen reader a button, unseen, that switches the
// program's accessibility on; its own caption is English.
constexpr const char* EnableScreenReader = QT_TRANSLATE_NOOP("BrowserPage", "Zapnout čtečku obrazovky");

// The shadow root of Qt's screen, which Qt puts into the page's #screen: the
// shown windows' elements lie in it, those a screen reader reads among them.
emscripten::val qtScreen()
{
    const emscripten::val screen = emscripten::val::global("document")
                                       .call<emscripten::val>("querySelector", std::string("#screen > div"));
    return screen.isNull() ? emscripten::val::null() : screen["shadowRoot"];
}

void setAttribute(emscripten::val element, const char* name, const QString& value)
{
    element.call<void>("setAttribute", std::string(name), value.toStdString());
}

// Qt gives a scroll bar's element its value alone. A screen reader in the
// browser gets the rest of what it hears on the desktop: the bar's name, its
// orientation and range, and the value as it is spoken ("-1,5 V").
void describeScrollBars(const Form& form)
{
    const emscripten::val screen = qtScreen();
    if (screen.isNull())
        return;
    const emscripten::val elements = screen.call<emscripten::val>("querySelectorAll", std::string("[role=scrollbar]"));
    for (const ScrollBar* bar : scrollBarsOf(form)) {
        // Qt's element for a widget has an id that ends in the widget's name.
        const std::string idEnd = "." + bar->objectName().toStdString();
        for (int i = 0; i < elements["length"].as<int>(); ++i) {
            emscripten::val element = elements[i];
            if (!element["id"].call<bool>("endsWith", idEnd))
                continue;
            setAttribute(element, "aria-label", bar->accessibleName());
            setAttribute(element, "aria-orientation", QStringLiteral("horizontal"));
            setAttribute(element, "aria-valuemin", QString::number(bar->valueOf(bar->minimum())));
            setAttribute(element, "aria-valuemax", QString::number(bar->valueOf(bar->maximum())));
            setAttribute(element, "aria-valuenow", QString::number(bar->valueOf(bar->position())));
            setAttribute(element, "aria-valuetext", bar->valueText());
        }
    }
}

// Qt gives a label's element, a read-only text field, the label's text as
// the field's value alone. A screen reader in the browser hears the text as
// the label's name too, as on the desktop.
void describeLabels(const Form& form)
{
    const emscripten::val screen = qtScreen();
    if (screen.isNull())
        return;
    const emscripten::val elements = screen.call<emscripten::val>("querySelectorAll", std::string("textarea"));
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!label)
            continue;
        const std::string idEnd = "." + label->objectName().toStdString();
        for (int i = 0; i < elements["length"].as<int>(); ++i) {
            if (elements[i]["id"].call<bool>("endsWith", idEnd))
                setAttribute(elements[i], "aria-label", label->accessibleName());
        }
    }
}

// The form the page shows.
Form* shownForm = nullptr;

// Describes the scroll bars and the labels once Qt has made or changed its
// elements: after the user switched accessibility on, and after each move of
// a bar (which writes the read-out).
void describeScrollBarsLater(emscripten::val /*event*/)
{
    QTimer::singleShot(0, shownForm, [] {
        describeScrollBars(*shownForm);
        describeLabels(*shownForm);
    });
}

EMSCRIPTEN_BINDINGS(browser_page)
{
    emscripten::function("pnDescribeScrollBars", &describeScrollBarsLater);
}

// Each of Qt's windows has a button to switch accessibility on, captioned in
// English: it gets the window's language, and once it is pressed the scroll
// bars are described. Each button once, those of every window shown so far.
void nameScreenReaderButtons()
{
    const emscripten::val screen = qtScreen();
    if (screen.isNull())
        return;
    const emscripten::val buttons = screen.call<emscripten::val>(
        "querySelectorAll", std::string(".qt-window-a11y-container > button:not([data-named])"));
    const std::string caption = translated("BrowserPage", EnableScreenReader).toStdString();
    for (int i = 0; i < buttons["length"].as<int>(); ++i) {
        buttons[i].set("innerText", caption);
        buttons[i].call<void>("setAttribute", std::string("data-named"), std::string());
        buttons[i].call<void>("addEventListener", std::string("click"),
                              emscripten::val::module_property("pnDescribeScrollBars"));
    }
}

// Names the buttons of each window of the program as it shows (the help, the
// context menu), once Qt has made its elements.
class WindowsShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            QTimer::singleShot(0, this, nameScreenReaderButtons);
        return false;
    }
};

} // namespace

void showAsBrowserPage(Form& form)
{
    form.showAsPage();
    emscripten::val document = emscripten::val::global("document");
    document.set("title", form.windowTitle().toStdString());
    QObject::connect(&form, &QWidget::windowTitleChanged, &form, [](const QString& title) {
        emscripten::val::global("document").set("title", title.toStdString());
    });
    document["documentElement"].set("lang", std::string(languageInUse() == Language::English ? "en" : "cs"));

    // The buttons that switch accessibility on, in the window's language, in
    // this window and in each shown later.
    shownForm = &form;
    nameScreenReaderButtons();
    qApp->installEventFilter(new WindowsShown(&form));
    for (ScrollBar* bar : scrollBarsOf(form))
        QObject::connect(bar, &QScrollBar::valueChanged, &form, [] { describeScrollBarsLater(emscripten::val::null()); });
}
