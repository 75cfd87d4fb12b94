/*
 * Turns the argument list into one outcome: go on to a window, or print a text and end with a
 * code. A single pass notes help, version and language and skips Qt's options together with their
 * values. The texts are kept as Czech source strings and translated only when one is needed, after
 * the pass has settled the language.
 */
#include "toolkit/CommandLine.h"

#include "translations/Language.h"

#include <QLatin1StringView>

#include <array>

namespace {

// The texts the program prints on its terminal, in Czech; translated() gives
// them in the language in use.
constexpr const char* Usage = QT_TRANSLATE_NOOP("CommandLine",
    "Použití: pn-prechod [VOLBA]\n"
    "Výuková simulace polovodičového přechodu P-N.\n"
    "\n"
    "  -h, --help             vypíše tuto nápovědu a skončí\n"
    "  -v, --version          vypíše verzi a skončí\n"
    "      --language JAZYK   jazyk programu: cs (čeština), nebo en (angličtina);\n"
    "                         bez volby jazyk národního prostředí\n"
    "\n"
    "Přijímá i standardní volby Qt, například -display a -platform.\n");
//: %1: the argument as given
constexpr const char* UnknownArgument =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: neznámý argument „%1“; viz „pn-prechod --help“.\n");
//: %1: the option as given
constexpr const char* MissingValue =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: volba „%1“ vyžaduje hodnotu; viz „pn-prechod --help“.\n");
//: %1: the language as given
constexpr const char* UnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: neznámý jazyk „%1“; zvolte cs, nebo en.\n");
constexpr const char* NoDisplay = QT_TRANSLATE_NOOP("CommandLine",
    "pn-prechod: není k dispozici grafický displej, na kterém by se otevřelo okno.\n"
    "Spusťte program v grafickém prostředí, nebo nastavte DISPLAY na běžící X server.\n");
//: %1: the display
constexpr const char* UnreachableDisplay = QT_TRANSLATE_NOOP("CommandLine",
    "pn-prechod: nelze se připojit ke grafickému displeji %1.\n"
    "Ověřte, že displej běží a že jej tento uživatel smí používat.\n");

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, since a translation is looked
// up by context and source text together.
QString text(const char* source)
{
    return translated("CommandLine", source);
}

// How a Qt option takes its value: none, as the next argument, as the next
// argument or after '=' (-style=fusion).
enum class OptionValue { None, Next, NextOrAttached };

// The name is written with one dash, the form to which readCommandLine brings an argument before
// it compares.
struct QtOption {
    QLatin1StringView name;
    OptionValue value;
};

// The options of QGuiApplication and QApplication, as Qt documents them,
// X11's included. Qt reads them itself.
constexpr std::array QtOptions = {
    QtOption{QLatin1StringView("-platform"), OptionValue::Next},
    QtOption{QLatin1StringView("-platformpluginpath"), OptionValue::Next},
    QtOption{QLatin1StringView("-platformtheme"), OptionValue::Next},
    QtOption{QLatin1StringView("-plugin"), OptionValue::Next},
    QtOption{QLatin1StringView("-qmljsdebugger"), OptionValue::NextOrAttached},
    QtOption{QLatin1StringView("-qwindowgeometry"), OptionValue::Next},
    QtOption{QLatin1StringView("-qwindowicon"), OptionValue::Next},
    QtOption{QLatin1StringView("-qwindowtitle"), OptionValue::Next},
    QtOption{QLatin1StringView("-reverse"), OptionValue::None},
    QtOption{QLatin1StringView("-session"), OptionValue::Next},
    QtOption{QLatin1StringView("-display"), OptionValue::Next},
    QtOption{QLatin1StringView("-geometry"), OptionValue::Next},
    QtOption{QLatin1StringView("-style"), OptionValue::NextOrAttached},
    QtOption{QLatin1StringView("-stylesheet"), OptionValue::NextOrAttached},
    QtOption{QLatin1StringView("-widgetcount"), OptionValue::None},
};

// The Qt option an argument is, and whether it carries its value after '='.
struct QtOptionMatch {
    const QtOption* option = nullptr;
    bool attachedValue = false;
};

QtOptionMatch matchQtOption(const QString& argument)
{
    for (const QtOption& option : QtOptions) {
        if (argument == option.name)
            return {&option, false};
        // The '=' must come right after the name: -stylesheet=a.qss also starts with -style, but
        // goes on with 's', so the loop passes on to -stylesheet. An option of kind Next does not
        // match with '=' at all, so -platform=xcb is refused as unknown.
        if (option.value == OptionValue::NextOrAttached && argument.startsWith(option.name)
            && argument.mid(option.name.size()).startsWith(u'='))
            return {&option, true};
    }
    return {};
}

// An argument that is refused, with the text that says why.
struct Refusal {
    // The untranslated source text, because the language may not be settled when the refusal is
    // noted.
    const char* text;
    QString argument;
};

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const QStringList& uiLanguages)
{
    CommandLine commandLine;
    bool help = false;
    bool version = false;
    std::optional<Refusal> refusal;
    std::optional<Language> language;
    // The first refusal ends the pass, so a language named after it is not read: "--language en
    // --foo" is refused in English, "--foo --language en" in the locale's language.
    for (qsizetype i = 0; i < arguments.size() && !refusal; ++i) {
        // Like Qt, take --name for -name.
        const QString argument = arguments[i].startsWith(u"--") ? arguments[i].mid(1) : arguments[i];
        if (argument == u"-h" || argument == u"-help" || argument == u"-?") {
            help = true;
            continue;
        }
        if (argument == u"-v" || argument == u"-version") {
            version = true;
            continue;
        }
        if (argument == u"-language" || argument.startsWith(u"-language=")) {
            const bool attached = argument != u"-language";
            if (!attached && i + 1 == arguments.size()) {
                refusal = Refusal{MissingValue, arguments[i]};
                continue;
            }
            // Everything after the first '=' is the code. In the detached form the next argument
            // is taken whatever it looks like, so "--language --help" reads --help as the code and
            // not as a request for the usage.
            const QString code = attached ? argument.section(u'=', 1) : arguments[++i];
            language = languageNamed(code);
            if (!language)
                refusal = Refusal{UnknownLanguage, code};
            continue;
        }
        const QtOptionMatch match = matchQtOption(argument);
        if (!match.option) {
            // The message names the argument as it was typed, with both dashes, and not the
            // shortened form used for matching.
            refusal = Refusal{UnknownArgument, arguments[i]};
            continue;
        }
        if (match.option->value == OptionValue::None || match.attachedValue)
            continue;
        if (i + 1 == arguments.size()) {
            refusal = Refusal{MissingValue, arguments[i]};
            continue;
        }
        // Steps over the value, which would otherwise be read as an argument of its own: in
        // "-display :1" the ":1" would be refused. Where -display is repeated, the last value
        // stays.
        ++i;
        if (match.option->name == u"-display")
            commandLine.displayOption = arguments[i];
    }

    // Has to come before the first call of text(), which translates into the language set here.
    useLanguage(language.value_or(languageFor(uiLanguages)));
    // If no branch is taken, exitCode stays empty and the program goes on to its window.
    if (refusal) {
        commandLine.exitCode = 2;
        commandLine.standardError = text(refusal->text).arg(refusal->argument);
    } else if (version) {
        commandLine.exitCode = 0;
        commandLine.standardOutput = QStringLiteral("pn-prechod " PN_VERSION "\n");
    } else if (help) {
        commandLine.exitCode = 0;
        commandLine.standardOutput = text(Usage);
    }
    return commandLine;
}

QString noWindowMessage(const QString& display)
{
    if (display.isEmpty())
        return text(NoDisplay);
    return text(UnreachableDisplay).arg(display);
}
