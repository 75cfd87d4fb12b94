#include "app/BrowserPage.h"

#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollBar.h"
#include "translations/Language.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// The program's own scroll bars in the form's client area, also while it is
// shown in a view (not those of Qt's scroll areas).
QList<ScrollBar*> scrollBarsOf(const Form& form)
{
    QList<ScrollBar*> bars;
    for (QScrollBar* bar : form.client()->findChildren<QScrollBar*>()) {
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
// orientation and range, and the value as it is spoken ("-1,5 V"). The bars
// of Qt's own scroll areas (the window's, the scaling view's) never show, but
// Qt may have made elements for them, and leaves an element behind when its
// widget goes: those are hidden from the reader.
void describeScrollBars(const Form& form, emscripten::val screen)
{
    const QList<ScrollBar*> bars = scrollBarsOf(form);
    const emscripten::val elements = screen.call<emscripten::val>("querySelectorAll", std::string("[role=scrollbar]"));
    for (int i = 0; i < elements["length"].as<int>(); ++i) {
        emscripten::val element = elements[i];
        // Qt's element for a widget has an id that ends in the widget's name.
        const auto named = [&element](const ScrollBar* bar) {
            return element["id"].call<bool>("endsWith", "." + bar->objectName().toStdString());
        };
        const auto bar = std::find_if(bars.begin(), bars.end(), named);
        if (bar == bars.end()) {
            setAttribute(element, "aria-hidden", QStringLiteral("true"));
            continue;
        }
        setAttribute(element, "aria-label", (*bar)->accessibleName());
        setAttribute(element, "aria-orientation", QStringLiteral("horizontal"));
        setAttribute(element, "aria-valuemin", QString::number((*bar)->valueOf((*bar)->minimum())));
        setAttribute(element, "aria-valuemax", QString::number((*bar)->valueOf((*bar)->maximum())));
        setAttribute(element, "aria-valuenow", QString::number((*bar)->valueOf((*bar)->position())));
        setAttribute(element, "aria-valuetext", (*bar)->valueText());
    }
}

// Qt gives a label's element, a read-only text field, the label's text as
// the field's value alone. A screen reader in the browser hears the text as
// the label's name too, as on the desktop.
void describeLabels(const Form& form, emscripten::val screen)
{
    const emscripten::val elements = screen.call<emscripten::val>("querySelectorAll", std::string("textarea"));
    for (const QWidget* widget : form.client()->findChildren<QWidget*>()) {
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

// The container of a window's elements for a screen reader, in Qt's screen.
emscripten::val elementsOf(const QWidget& window, emscripten::val screen)
{
    const std::string selector = "#qt-window-" + std::to_string(window.windowHandle()->winId())
                                 + " .qt-window-a11y-container";
    return screen.call<emscripten::val>("querySelector", selector);
}

// The longest length up to `size` CSS pixels that is a whole number of
// device pixels at the ratio, within a small tolerance (a browser's zoom of
// 110 % gives 1.100000023841858), or `size` where none is within 20 pixels.
int wholeInDevicePixels(int size, double ratio)
{
    for (int length = size; length > std::max(0, size - 20); --length) {
        const double device = length * ratio;
        if (std::abs(device - std::round(device)) < 1e-3)
            return length;
    }
    return size;
}

// Qt's screen, #screen, as large as the browser's page, but a whole number
// of device pixels on each side: Qt's canvas has whole device pixels, and on
// a page of 1366 CSS pixels at a zoom of 110 % (1502,6 device pixels) the
// browser would squeeze a canvas of 1503 into it and blur every line. The
// rest of the page is white, as around the window. On every resize of the
// page, and once at the start.
void fitScreen(emscripten::val /*event*/)
{
    const emscripten::val window = emscripten::val::global("window");
    emscripten::val screen = emscripten::val::global("document")
                                 .call<emscripten::val>("getElementById", std::string("screen"));
    if (screen.isNull())
        return;
    const double ratio = window["devicePixelRatio"].as<double>();
    const int width = wholeInDevicePixels(window["innerWidth"].as<int>(), ratio);
    const int height = wholeInDevicePixels(window["innerHeight"].as<int>(), ratio);
    const std::string cssWidth = std::to_string(width) + "px";
    const std::string cssHeight = std::to_string(height) + "px";
    emscripten::val style = screen["style"];
    if (style["width"].as<std::string>() == cssWidth && style["height"].as<std::string>() == cssHeight)
        return;
    style.set("width", cssWidth);
    style.set("height", cssHeight);
    // Qt measures its screen again when the page is resized.
    window.call<bool>("dispatchEvent", emscripten::val::global("Event").new_(std::string("resize")));
}

// What a screen reader finds on the page, kept whole as the page changes.
//
// Where the page is smaller than the window, the client area is shown
// scaled in a view, and Qt keeps its elements in the client area's own
// window, which is never shown and so hidden from the browser's tree: they
// are moved, whole, into the page's window, where Qt goes on adding to them
// and changing them (their places are already those of the scaled view).
// Once the page has room again the client area's window is gone and Qt has
// moved the elements of every shown component back into the page's window;
// the moved container goes with what is left in it.
//
// The scroll bars and the labels are described again each time Qt may have made or moved
// their elements: once accessibility is switched on, after each walk of a
// bar (which writes the read-out), and after each change of the page's size, once, when the program is
// next idle.
class PageReader : public QObject {
public:
    explicit PageReader(Form& form)
        : QObject(&form)
        , form_(form)
    {
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &PageReader::refresh);
        form.installEventFilter(this);
        for (ScrollBar* bar : scrollBarsOf(form))
            connect(bar, &QScrollBar::valueChanged, &refresh_, qOverload<>(&QTimer::start));
    }

    // Once the program is next idle, however often it is asked before.
    void refreshLater() { refresh_.start(); }
    // The user switched Qt's accessibility on.
    void switchedOn()
    {
        switchedOn_ = true;
        refreshLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Resize)
            refreshLater();
        return false;
    }

private:
    void refresh()
    {
        const emscripten::val screen = qtScreen();
        if (screen.isNull())
            return;
        // 1. The client area's elements in the page's window, once the user
        //    has switched accessibility on (and Qt has removed its switches).
        const QWidget& client = *form_.client();
        const emscripten::val page = elementsOf(form_, screen);
        if (client.isWindow() && client.windowHandle()) {
            const emscripten::val own = elementsOf(client, screen);
            if (switchedOn_ && !own.isNull() && !page.isNull() && !own.strictlyEquals(moved_)) {
                removeMoved();
                page.call<void>("appendChild", own);
                moved_ = own;
            }
        } else {
            removeMoved();
        }
        // 2. The scroll bars and the labels described.
        describeScrollBars(form_, screen);
        describeLabels(form_, screen);
    }

    void removeMoved()
    {
        if (!moved_.isNull())
            moved_.call<void>("remove");
        moved_ = emscripten::val::null();
    }

    Form& form_;
    QTimer refresh_;
    bool switchedOn_ = false;
    // The client area's container of elements, moved into the page's window.
    emscripten::val moved_ = emscripten::val::null();
};

// Qt's switch of accessibility was pressed: the page's reader refreshes.
void refreshAfterSwitch(std::uintptr_t reader, emscripten::val /*event*/)
{
    reinterpret_cast<PageReader*>(reader)->switchedOn();
}

EMSCRIPTEN_BINDINGS(browser_page)
{
    emscripten::function("pnRefreshPageReader", &refreshAfterSwitch);
    emscripten::function("pnFitScreen", &fitScreen);
}

// Each of Qt's windows has a button to switch accessibility on, captioned in
// English: it gets the window's language, and once it is pressed `onPress`
// runs. Each button once, those of every window shown so far.
void nameScreenReaderButtons(const emscripten::val& onPress)
{
    const emscripten::val screen = qtScreen();
    if (screen.isNull())
        return;
    // Qt's switches, not the elements of the program's own buttons beside
    // them once a screen reader reads the window.
    const emscripten::val buttons = screen.call<emscripten::val>(
        "querySelectorAll",
        std::string(".qt-window-a11y-container > button.hidden-visually-read-by-screen-reader:not([data-named])"));
    const std::string caption = translated("BrowserPage", EnableScreenReader).toStdString();
    for (int i = 0; i < buttons["length"].as<int>(); ++i) {
        buttons[i].set("innerText", caption);
        buttons[i].call<void>("setAttribute", std::string("data-named"), std::string());
        buttons[i].call<void>("addEventListener", std::string("click"), onPress);
    }
}

// Names the buttons of each window of the program as it shows (the help, the
// context menu), once Qt has made its elements.
class WindowsShown : public QObject {
public:
    WindowsShown(emscripten::val onPress, QObject* parent)
        : QObject(parent)
        , onPress_(std::move(onPress))
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            QTimer::singleShot(0, this, [this] { nameScreenReaderButtons(onPress_); });
        return false;
    }

private:
    emscripten::val onPress_;
};

} // namespace

void showAsBrowserPage(Form& form)
{
    fitScreen(emscripten::val::null());
    emscripten::val::global("window").call<void>("addEventListener", std::string("resize"),
                                                 emscripten::val::module_property("pnFitScreen"));
    // The page's window fills the page, so its shadow falls outside it and
    // is never seen; yet the browser composites the shadow's layer again at
    // every frame the window draws (at each tick of the current).
    form.setWindowFlag(Qt::NoDropShadowWindowHint);
    form.showAsPage();
    emscripten::val document = emscripten::val::global("document");
    document.set("title", form.windowTitle().toStdString());
    QObject::connect(&form, &QWidget::windowTitleChanged, &form, [](const QString& title) {
        emscripten::val::global("document").set("title", title.toStdString());
    });
    document["documentElement"].set("lang", std::string(languageInUse() == Language::English ? "en" : "cs"));

    // The buttons that switch accessibility on, in the window's language, in
    // this window and in each shown later; once one is pressed, the page's
    // reader completes what Qt gives.
    auto* reader = new PageReader(form);
    const emscripten::val refresh = emscripten::val::module_property("pnRefreshPageReader")
                                        .call<emscripten::val>("bind", emscripten::val::null(),
                                                               reinterpret_cast<std::uintptr_t>(reader));
    nameScreenReaderButtons(refresh);
    qApp->installEventFilter(new WindowsShown(refresh, &form));
}
