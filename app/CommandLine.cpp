#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The texts the program prints on its terminal, in one language.
struct TerminalTexts {
    const char* usageStart;
    const char* usageEnd;
    const char* unknownArgument;    // %1: the argument as given
    const char* wrongOption;        // %1: what the parser found wrong
    const char* noDisplay;
    const char* unreachableDisplay; // %1: the display
};

constexpr TerminalTexts EnglishTexts = {
    "Usage: pn-prechod [OPTION]\n"
    "A teaching simulation of a semiconductor P-N junction.\n"
    "\n",
    "\n"
    "Qt's standard options, such as -display and -platform, are accepted too.\n",
    "pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n",
    "pn-prechod: %1; see 'pn-prechod --help'.\n",
    "pn-prechod: there is no graphical display to open the window on.\n"
    "Start the program in a desktop session, or set DISPLAY to a running X server.\n",
    "pn-prechod: cannot connect to the graphical display %1.\n"
    "Check that the display is running and that this user may use it.\n",
};

constexpr TerminalTexts CzechTexts = {
    "Použití: pn-prechod [VOLBA]\n"
    "Výuková simulace polovodičového přechodu P-N.\n"
    "\n",
    "\n"
    "Přijímá i standardní volby Qt, například -display a -platform.\n",
    "pn-prechod: neznámý argument „%1“; viz „pn-prechod --help“.\n",
    "pn-prechod: %1; viz „pn-prechod --help“.\n",
    "pn-prechod: není k dispozici grafický displej, na kterém by se otevřelo okno.\n"
    "Spusťte program v grafickém prostředí, nebo nastavte DISPLAY na běžící X server.\n",
    "pn-prechod: nelze se připojit ke grafickému displeji %1.\n"
    "Ověřte, že displej běží a že jej tento uživatel smí používat.\n",
};

const TerminalTexts& texts(TerminalLanguage language)
{
    return language == TerminalLanguage::Czech ? CzechTexts : EnglishTexts;
}

// The program's options, one row each: its names (one letter is written
// -x, a word --word), the name of its value (empty for a switch), and what
// the usage says of it in English and in Czech. Declaring an option is
// adding its row; CommandLine::isSet and CommandLine::value read it.
struct OptionRow {
    QStringList names;
    QString valueName;
    const char* english;
    const char* czech;
};

const OptionRow Options[] = {
    {{"h", "help", "?"}, {}, "print this help and exit", "vypíše tuto nápovědu a skončí"},
    {{"v", "version"}, {}, "print the version and exit", "vypíše verzi a skončí"},
    {{"full-screen"}, {}, "open in the full-screen view (F11 switches, Esc leaves)",
     "otevře se přes celou obrazovku (F11 přepíná, Esc ukončí)"},
};

// Teaches the parser the program's options and, as Qt does, to take -name
// and --name alike.
void declareOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : Options)
        parser.addOption(QCommandLineOption(row.names, QString(), row.valueName));
}

QString usage(TerminalLanguage language)
{
    QStringList left;
    for (const OptionRow& row : Options) {
        QStringList names;
        for (const QString& name : row.names)
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        left << names.join(QStringLiteral(", ")) + (row.valueName.isEmpty() ? QString() : u' ' + row.valueName);
    }
    const qsizetype width = std::ranges::max(left, {}, &QString::size).size();
    QString text = QString::fromUtf8(texts(language).usageStart);
    for (std::size_t i = 0; i < std::size(Options); ++i) {
        const char* description = language == TerminalLanguage::Czech ? Options[i].czech : Options[i].english;
        text += QStringLiteral("  ") + left[qsizetype(i)].leftJustified(width + 2) + QString::fromUtf8(description)
            + u'\n';
    }
    return text + QString::fromUtf8(texts(language).usageEnd);
}

// The first argument that gives the option `name`, as the user wrote it.
QString argumentNaming(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.section(u'=', 0, 0).remove(QRegularExpression("^--?")) == name)
            return argument;
    }
    return name;
}

TerminalAnswer refusal(const char* text, const QString& argument)
{
    return {2, QString(), QString::fromUtf8(text).arg(argument)};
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

CommandLine::CommandLine(TerminalLanguage language) : language_(language)
{
    declareOptions(parser_);
}

QString CommandLine::desktopId() const
{
    return QStringLiteral(PN_APP_ID);
}

std::optional<TerminalAnswer> CommandLine::answerBeforeQt(const QStringList& arguments) const
{
    // Qt's options are still among the arguments: only the answers are read.
    QCommandLineParser parser;
    declareOptions(parser);
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("version")))
        return TerminalAnswer{0, QStringLiteral("pn-prechod " PN_VERSION "\n"), QString()};
    if (parser.isSet(QStringLiteral("help")))
        return TerminalAnswer{0, usage(language_), QString()};
    return std::nullopt;
}

std::optional<TerminalAnswer> CommandLine::readWhatQtLeft(const QStringList& arguments)
{
    const bool parsed = parser_.parse(arguments);
    const TerminalTexts& text = texts(language_);
    if (!parser_.unknownOptionNames().isEmpty())
        return refusal(text.unknownArgument, argumentNaming(arguments, parser_.unknownOptionNames().front()));
    if (!parsed)
        return refusal(text.wrongOption, parser_.errorText());
    if (!parser_.positionalArguments().isEmpty())
        return refusal(text.unknownArgument, parser_.positionalArguments().front());
    return std::nullopt;
}

QString CommandLine::noDisplayMessage(const QString& display) const
{
    if (display.isEmpty())
        return QString::fromUtf8(texts(language_).noDisplay);
    return QString::fromUtf8(texts(language_).unreachableDisplay).arg(display);
}
