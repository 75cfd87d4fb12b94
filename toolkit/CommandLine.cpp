#include "toolkit/CommandLine.h"

#include <QLatin1StringView>
#include <QRegularExpression>

#include <array>

namespace {

// The texts the program prints on its terminal, in one language.
struct TerminalTexts {
    const char* usage;
    const char* unknownArgument;    // %1: the argument as given
    const char* missingValue;       // %1: the option as given
    const char* noDisplay;
    const char* unreachableDisplay; // %1: the display
};

constexpr TerminalTexts EnglishTexts = {
    "Usage: pn-prechod [OPTION]\n"
    "A teaching simulation of a semiconductor P-N junction.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "\n"
    "Qt's standard options, such as -display and -platform, are accepted too.\n",
    "pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n",
    "pn-prechod: the option '%1' needs a value; see 'pn-prechod --help'.\n",
    "pn-prechod: there is no graphical display to open the window on.\n"
    "Start the program in a desktop session, or set DISPLAY to a running X server.\n",
    "pn-prechod: cannot connect to the graphical display %1.\n"
    "Check that the display is running and that this user may use it.\n",
};

constexpr TerminalTexts CzechTexts = {
    "Použití: pn-prechod [VOLBA]\n"
    "Výuková simulace polovodičového přechodu P-N.\n"
    "\n"
    "  -h, --help     vypíše tuto nápovědu a skončí\n"
    "  -v, --version  vypíše verzi a skončí\n"
    "\n"
    "Přijímá i standardní volby Qt, například -display a -platform.\n",
    "pn-prechod: neznámý argument „%1“; viz „pn-prechod --help“.\n",
    "pn-prechod: volba „%1“ vyžaduje hodnotu; viz „pn-prechod --help“.\n",
    "pn-prechod: není k dispozici grafický displej, na kterém by se otevřelo okno.\n"
    "Spusťte program v grafickém prostředí, nebo nastavte DISPLAY na běžící X server.\n",
    "pn-prechod: nelze se připojit ke grafickému displeji %1.\n"
    "Ověřte, že displej běží a že jej tento uživatel smí používat.\n",
};

const TerminalTexts& texts(TerminalLanguage language)
{
    return language == TerminalLanguage::Czech ? CzechTexts : EnglishTexts;
}

// How a Qt option takes its value: none, as the next argument, as the next
// argument or after '=' (-style=fusion).
enum class OptionValue { None, Next, NextOrAttached };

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
        if (option.value == OptionValue::NextOrAttached && argument.startsWith(option.name)
            && argument.mid(option.name.size()).startsWith(u'='))
            return {&option, true};
    }
    return {};
}

CommandLine refused(const char* text, const QString& argument)
{
    return {2, QString(), QString::fromUtf8(text).arg(argument), QString()};
}

} // namespace

TerminalLanguage terminalLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        // language[_territory][.codeset][@modifier]
        if (!locale.isEmpty())
            return locale.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0) == u"cs" ? TerminalLanguage::Czech
                                                                                            : TerminalLanguage::English;
    }
    return TerminalLanguage::English;
}

CommandLine readCommandLine(const QStringList& arguments, TerminalLanguage language)
{
    CommandLine commandLine;
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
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
        const QtOptionMatch match = matchQtOption(argument);
        if (!match.option)
            return refused(texts(language).unknownArgument, arguments[i]);
        if (match.option->value == OptionValue::None || match.attachedValue)
            continue;
        if (i + 1 == arguments.size())
            return refused(texts(language).missingValue, arguments[i]);
        ++i;
        if (match.option->name == u"-display")
            commandLine.displayOption = arguments[i];
    }
    if (version) {
        commandLine.exitCode = 0;
        commandLine.standardOutput = QStringLiteral("pn-prechod " PN_VERSION "\n");
    } else if (help) {
        commandLine.exitCode = 0;
        commandLine.standardOutput = QString::fromUtf8(texts(language).usage);
    }
    return commandLine;
}

QString noWindowMessage(TerminalLanguage language, const QString& display)
{
    if (display.isEmpty())
        return QString::fromUtf8(texts(language).noDisplay);
    return QString::fromUtf8(texts(language).unreachableDisplay).arg(display);
}
