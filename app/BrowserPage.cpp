#include "app/BrowserPage.h"

#include "toolkit/Form.h"
#include "translations/Language.h"

#include <emscripten/val.h>

void showAsBrowserPage(Form& form)
{
    form.showAsPage();
    emscripten::val document = emscripten::val::global("document");
    document.set("title", form.windowTitle().toStdString());
    document["documentElement"].set("lang", std::string(languageInUse() == Language::English ? "en" : "cs"));
}
