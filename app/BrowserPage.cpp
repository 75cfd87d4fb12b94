#include "app/BrowserPage.h"

#include "toolkit/Form.h"
#include "translations/Language.h"

#include <QtGlobal>

#include <emscripten/val.h>

namespace {

// Qt offers the user of a screen reader a button, unseen, that switches the
// program's accessibility on; its own caption is English.
constexpr const char* EnableScreenReader = QT_TRANSLATE_NOOP("BrowserPage", "Zapnout čtečku obrazovky");

} // namespace

void showAsBrowserPage(Form& form)
{
    form.showAsPage();
    emscripten::val document = emscripten::val::global("document");
    document.set("title", form.windowTitle().toStdString());
    document["documentElement"].set("lang", std::string(languageInUse() == Language::English ? "en" : "cs"));

    // The shown window's elements lie in the shadow root of Qt's screen,
    // which Qt puts into the page's #screen.
    emscripten::val screen = document.call<emscripten::val>("querySelector", std::string("#screen > div"));
    if (screen.isNull() || screen["shadowRoot"].isNull())
        return;
    // Each of Qt's windows has one, the client area's hidden one too.
    const emscripten::val buttons = screen["shadowRoot"].call<emscripten::val>(
        "querySelectorAll", std::string(".qt-window-a11y-container > button"));
    const std::string caption = translated("BrowserPage", EnableScreenReader).toStdString();
    for (int i = 0; i < buttons["length"].as<int>(); ++i)
        buttons[i].set("innerText", caption);
}
