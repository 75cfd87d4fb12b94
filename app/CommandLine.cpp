#include "app/CommandLine.h"

#include "model/Bias.h"
#include "model/SimulationState.h"
#include "translations/Language.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

// The texts the program prints on its terminal, in Czech; text() gives them
// in the language in use.
constexpr const char* UsageStart = QT_TRANSLATE_NOOP("CommandLine",
                                                     "Použití: pn-prechod [VOLBA]\n"
                                                     "Výuková simulace polovodičového přechodu P-N.\n"
                                                     "\n");
constexpr const char* UsageEnd =
    QT_TRANSLATE_NOOP("CommandLine", "\n"
                                     "Bez volby --language mluví program prvním jazykem uživatele, který zná:\n"
                                     "česky (i pro slovenštinu), nebo anglicky; podle LANGUAGE a národního\n"
                                     "prostředí. Uživateli jiných jazyků anglicky, v prostředí C a POSIX česky.\n"
                                     "Přijímá i standardní volby Qt, například -display a -platform.\n"
                                     "\n"
                                     "Okno při napětí -1,5 V po vzniku přechodu:\n"
                                     "  pn-prechod --voltage -1,5\n"
                                     "Obrázek pro pracovní list, bez okna a bez displeje:\n"
                                     "  pn-prechod --picture zaverny-smer.png --voltage -1,5 --scale 2\n");
//: %1: the argument as given
constexpr const char* UnknownArgument =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: neznámý argument „%1“; viz „pn-prechod --help“.\n");
//: %1: what Qt's command-line parser found wrong
constexpr const char* WrongOption = QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: %1; viz „pn-prechod --help“.\n");
//: %1: the language as given
constexpr const char* UnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: neznámý jazyk „%1“; zvolte cs, nebo en.\n");
//: %1: the file name as given
constexpr const char* PictureEnding =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: obrázek „%1“ musí mít příponu .png, nebo .pdf.\n");
//: %1: the voltage as given
constexpr const char* BadVoltage = QT_TRANSLATE_NOOP(
    "CommandLine", "pn-prechod: napětí „%1“ nelze nastavit; zvolte od -3,0 do 0,8 V po 0,1 V.\n");
//: %1: the number of ticks as given
constexpr const char* BadTicks = QT_TRANSLATE_NOOP(
    "CommandLine", "pn-prechod: počet kroků „%1“ nelze; bez --voltage jsou to kroky vzniku přechodu (0 až 7), "
                   "při 0,7 a 0,8 V kroky proudu (0 až 1000000).\n");
//: %1: the scale as given
constexpr const char* BadScale =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: měřítko „%1“ nelze; zvolte 1, 1,5, 2, 3, nebo 4.\n");
//: %1: the option, such as --voltage
constexpr const char* OnlyWithPicture =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: volba %1 platí jen s --picture.\n");
//: %1: the option of the window, such as --full-screen
constexpr const char* PictureAndWindow =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: volby --picture a %1 nelze spojit.\n");
//: %1: the screen as given, %2: how many screens the desktop has
constexpr const char* BadScreen =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: obrazovka „%1“ neexistuje; zvolte od 1 do %2.\n");
//: %1: the file name, %2: why it could not be written
constexpr const char* PictureNotWritten =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: obrázek nelze zapsat do „%1“: %2\n");
constexpr const char* NoDisplay =
    QT_TRANSLATE_NOOP("CommandLine",
                      "pn-prechod: není k dispozici grafický displej, na kterém by se otevřelo okno.\n"
                      "Spusťte program v grafickém prostředí, nebo nastavte DISPLAY na běžící X server.\n");
//: %1: the display
constexpr const char* UnreachableDisplay =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: nelze se připojit ke grafickému displeji %1.\n"
                                     "Ověřte, že displej běží a že jej tento uživatel smí používat.\n");

//: %1: the damaged face files and missing families, separated by commas
constexpr const char* BrokenFonts =
    QT_TRANSLATE_NOOP("CommandLine", "pn-prechod: chybí písmo programu, nebo je poškozené (%1); "
                                     "program je třeba nainstalovat znovu.\n");

QString text(const char* source)
{
    return translated("CommandLine", source);
}

// The program's options, one row each: its names (one letter is written
// -x, a word --word), the name of its value as the usage shows it (none for a
// switch), and what the usage says of it. Declaring an option is adding its
// row; CommandLine reads it.
struct OptionRow {
    QStringList names;
    const char* valueName;
    const char* description;
};

const OptionRow Options[] = {
    {{"h", "help", "?"}, nullptr, QT_TRANSLATE_NOOP("CommandLine", "vypíše tuto nápovědu a skončí")},
    {{"v", "version"}, nullptr, QT_TRANSLATE_NOOP("CommandLine", "vypíše verzi a skončí")},
    {{"language"},
     //: the value of --language in the usage
     QT_TRANSLATE_NOOP("CommandLine", "JAZYK"),
     QT_TRANSLATE_NOOP("CommandLine", "jazyk okna a zpráv: cs (česky), nebo en (anglicky)")},
    {{"full-screen"},
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "otevře se přes celou obrazovku (F11 přepíná, Esc ukončí)")},
    {{"screen"},
     //: the value of --screen in the usage
     QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine", "otevře se na obrazovce N (1 je první), třeba na projektoru")},
    {{"picture"},
     //: the value of --picture in the usage
     QT_TRANSLATE_NOOP("CommandLine", "SOUBOR"),
     QT_TRANSLATE_NOOP("CommandLine", "zapíše obrázek okna do SOUBORU (.png, nebo .pdf) a skončí")},
    {{"voltage"},
     //: the value of --voltage in the usage
     QT_TRANSLATE_NOOP("CommandLine", "V"),
     QT_TRANSLATE_NOOP("CommandLine", "po START při napětí V (-3,0 až 0,8), víckrát postupně")},
    {{"tick"},
     //: the value of --tick in the usage
     QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine", "po N krocích proudu, bez --voltage vzniku")},
    {{"scale"},
     //: the value of --scale in the usage
     QT_TRANSLATE_NOOP("CommandLine", "S"),
     QT_TRANSLATE_NOOP("CommandLine", "s --picture: měřítko 1 (výchozí), 1,5, 2, 3, nebo 4")},
};

const QString FullScreenOption = QStringLiteral("full-screen");
const QString ScreenOption = QStringLiteral("screen");
const QString PictureOption = QStringLiteral("picture");
const QString VoltageOption = QStringLiteral("voltage");
const QString TickOption = QStringLiteral("tick");
const QString ScaleOption = QStringLiteral("scale");

// The scales a picture is drawn at.
constexpr qreal PictureScales[] = {1, 1.5, 2, 3, 4};
// The most ticks of the current a picture is taken after; the current runs
// round in fewer.
constexpr int MostCurrentTicks = 1000000;

// Teaches the parser the program's options and, as Qt does, to take -name
// and --name alike.
void declareOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : Options)
        parser.addOption(QCommandLineOption(row.names, QString(), row.valueName ? QStringLiteral("value") : QString()));
}

const QString LanguageOption = QStringLiteral("language");

QString usage()
{
    QStringList left;
    for (const OptionRow& row : Options) {
        QStringList names;
        for (const QString& name : row.names)
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        left << names.join(QStringLiteral(", ")) + (row.valueName ? u' ' + text(row.valueName) : QString());
    }
    const qsizetype width = std::ranges::max(left, {}, &QString::size).size();
    QString usage = text(UsageStart);
    for (std::size_t i = 0; i < std::size(Options); ++i)
        usage += QStringLiteral("  ") + left[qsizetype(i)].leftJustified(width + 2) + text(Options[i].description)
            + u'\n';
    return usage + text(UsageEnd);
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

TerminalAnswer refusal(const char* source, const QString& argument)
{
    return {2, QString(), text(source).arg(argument)};
}

} // namespace

CommandLine::CommandLine(QStringList uiLanguages) : uiLanguages_(std::move(uiLanguages))
{
    declareOptions(parser_);
}

QString CommandLine::desktopId() const
{
    return QStringLiteral(PN_APP_ID);
}

std::optional<TerminalAnswer> CommandLine::answerBeforeQt(const QStringList& arguments)
{
    // Qt's options are still among the arguments: only the language, whether
    // a display is needed, and the answers are read. A language that is no language is refused later, with
    // the other arguments; the locale's speaks meanwhile.
    QCommandLineParser parser;
    declareOptions(parser);
    parser.parse(arguments);
    const std::optional<Language> named =
        parser.isSet(LanguageOption) ? languageNamed(parser.value(LanguageOption)) : std::nullopt;
    useLanguage(named.value_or(languageFor(uiLanguages_)));
    // --picture asks for no window, nor --scale, which without it is refused
    // once Qt has started, on no display either. --voltage and --tick alone
    // open the window in their state.
    picture_ = parser.isSet(PictureOption) || parser.isSet(ScaleOption);

    if (!parser.isSet(QStringLiteral("version")) && !parser.isSet(QStringLiteral("help")))
        return std::nullopt;
    // Help and version are switches, which take no value, as GNU's programs
    // have it: --help=yes is refused in the words of any other such refusal.
    for (const QString& name : Options[0].names + Options[1].names) {
        const QString argument = argumentNaming(arguments, name);
        if (parser.isSet(name) && argument.contains(u'=')) {
            QCommandLineParser alone;
            declareOptions(alone);
            alone.parse({arguments.value(0), argument});
            return refusal(WrongOption, alone.errorText());
        }
    }
    if (parser.isSet(QStringLiteral("version")))
        return TerminalAnswer{0, QStringLiteral("pn-prechod " PN_VERSION "\n"), QString()};
    return TerminalAnswer{0, usage(), QString()};
}

std::optional<TerminalAnswer> CommandLine::readWhatQtLeft(const QStringList& arguments)
{
    const bool parsed = parser_.parse(arguments);
    if (!parser_.unknownOptionNames().isEmpty())
        return refusal(UnknownArgument, argumentNaming(arguments, parser_.unknownOptionNames().front()));
    if (!parsed)
        return refusal(WrongOption, parser_.errorText());
    if (!parser_.positionalArguments().isEmpty())
        return refusal(UnknownArgument, parser_.positionalArguments().front());
    if (parser_.isSet(LanguageOption) && !languageNamed(parser_.value(LanguageOption)))
        return refusal(UnknownLanguage, parser_.value(LanguageOption));
    if (auto refused = readScreen())
        return refused;
    pictureRequest_.reset();
    windowState_.reset();
    return parser_.isSet(PictureOption) ? readPictureRequest() : readWindowState();
}

// --screen N: one of the desktop's screens, counted from 1.
std::optional<TerminalAnswer> CommandLine::readScreen()
{
    screen_.reset();
    if (!parser_.isSet(ScreenOption) || picture_)
        return std::nullopt;
    const QString given = parser_.value(ScreenOption);
    const qsizetype screens = QGuiApplication::screens().size();
    bool number = false;
    const int screen = given.toInt(&number);
    if (!number || screen < 1 || screen > screens || !given.front().isDigit())
        return TerminalAnswer{2, QString(), text(BadScreen).arg(given, QString::number(screens))};
    screen_ = screen - 1;
    return std::nullopt;
}

// --voltage V (once or more, walked in turn) and --tick N, each value checked.
std::optional<TerminalAnswer> CommandLine::readState(LessonState& state)
{
    for (const QString& volts : parser_.values(VoltageOption)) {
        const std::optional<int> position = PositionOfVolts(volts.toStdString());
        if (!position)
            return refusal(BadVoltage, volts);
        state.walk.push_back(*position);
    }

    if (parser_.isSet(TickOption)) {
        const QString ticks = parser_.value(TickOption);
        const int most = state.walk.empty()            ? FlatBandLevel - EquilibriumBandLevel
                         : Conducts(state.walk.back()) ? MostCurrentTicks
                                                       : -1;
        bool number = false;
        const int count = ticks.toInt(&number);
        if (!number || count < 0 || count > most || !ticks.front().isDigit())
            return refusal(BadTicks, ticks);
        state.ticks = count;
    }
    return std::nullopt;
}

// --picture FILE [--voltage V] [--tick N] [--scale S], each value checked.
std::optional<TerminalAnswer> CommandLine::readPictureRequest()
{
    for (const QString& option : {FullScreenOption, ScreenOption}) {
        if (parser_.isSet(option))
            return refusal(PictureAndWindow, QStringLiteral("--") + option);
    }

    PictureRequest request;
    request.file = parser_.value(PictureOption);
    request.pdf = request.file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!request.pdf && !request.file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return refusal(PictureEnding, request.file);

    if (auto refused = readState(request.state))
        return refused;

    if (parser_.isSet(ScaleOption)) {
        const QString scale = parser_.value(ScaleOption);
        bool number = false;
        request.scale = QString(scale).replace(u',', u'.').toDouble(&number);
        if (!number || std::ranges::find(PictureScales, request.scale) == std::end(PictureScales))
            return refusal(BadScale, scale);
    }
    pictureRequest_ = request;
    return std::nullopt;
}

// The window's [--voltage V] [--tick N]; --scale is the picture's alone.
std::optional<TerminalAnswer> CommandLine::readWindowState()
{
    if (parser_.isSet(ScaleOption))
        return refusal(OnlyWithPicture, QStringLiteral("--") + ScaleOption);
    if (!parser_.isSet(VoltageOption) && !parser_.isSet(TickOption))
        return std::nullopt;
    LessonState state;
    if (auto refused = readState(state)) {
#ifdef Q_OS_WASM
        // The page's address, which anyone may edit, gave the state: the
        // browser's console names what was wrong, and the page opens at its
        // start.
        std::fputs(refused->standardError.toUtf8().constData(), stderr);
        return std::nullopt;
#else
        return refused;
#endif
    }
    windowState_ = state;
    return std::nullopt;
}

TerminalAnswer CommandLine::pictureNotWritten(const QString& file, const QString& reason)
{
    return {1, QString(), text(PictureNotWritten).arg(file, reason)};
}

QString CommandLine::noDisplayMessage(const QString& display) const
{
    if (display.isEmpty())
        return text(NoDisplay);
    return text(UnreachableDisplay).arg(display);
}

QString CommandLine::brokenFontsMessage(const QStringList& problems) const
{
    return text(BrokenFonts).arg(problems.join(QStringLiteral(", ")));
}
