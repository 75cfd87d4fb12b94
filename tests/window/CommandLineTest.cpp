/*
 * Checks the reading of the command line in its two stages, mostly through tables of arguments and
 * expected answers. answerBeforeQt comes first: it settles the language and may already answer
 * with help, the version or a refusal. readWhatQtLeft then takes the arguments left over, and
 * either refuses them with exit status 2 or returns nothing, after which accessors such as
 * fullScreen and windowState hold what was asked for. The tests pass both stages their lists
 * directly, so the second list stands for what Qt would have left. The language is state outside
 * the CommandLine object, which is why the order of calls matters and the fixture resets it.
 */
#include "app/CommandLine.h"

#include "translations/Language.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The arguments as main receives them: the program's name first.
QStringList withName(const QStringList& arguments)
{
    return QStringList{QStringLiteral("pn-prechod")} + arguments;
}

// Only the first line of the help text, so it is compared as a start and never as the whole
// output. It is the English wording, which holds only where the language has been settled as
// English.
const QString Usage = QStringLiteral("Usage: pn-prechod [OPTION]\n");

// Lists in the form of QLocale::uiLanguages, the preferred language first. The tests pass them in,
// so no outcome depends on the locale of the machine that runs them.
const QStringList EnglishLocale = {"en-GB", "en-Latn-GB"};
const QStringList CzechLocale = {"cs-CZ", "cs-Latn-CZ", "cs"};

// The command line sets the language the program speaks; each test leaves it Czech, as it was.
class CommandLineTest : public testing::Test {
protected:
    void TearDown() override { useLanguage(Language::Czech); }
};
// The whole output of --version, the same in both languages. PN_VERSION has to be a string
// literal, since it is joined to its neighbours at compile time.
const QString Version = QStringLiteral("pn-prechod " PN_VERSION "\n");

struct BeforeQtCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits only, as GoogleTest requires.
    const char* name;
    QStringList arguments;
    QString standardOutputStart; // empty: no answer, Qt starts, unless refused
    QString standardError = {};  // a refusal, with exit status 2
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// BeforeQtCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const BeforeQtCase& row, std::ostream* out)
{
    *out << row.name;
}

class BeforeQt : public CommandLineTest, public testing::WithParamInterface<BeforeQtCase> {};

TEST_P(BeforeQt, HelpAndVersionAreAnsweredWhateverElseIsGiven)
{
    const BeforeQtCase& row = GetParam();
    const std::optional<TerminalAnswer> answer =
        CommandLine(EnglishLocale).answerBeforeQt(withName(row.arguments));
    // An answer is due exactly when the row names an output or a refusal. For "-hv" both are
    // empty, so there must be none and Qt goes on to start. The assertion comes before any look
    // into the answer.
    ASSERT_EQ(answer.has_value(), !row.standardOutputStart.isEmpty() || !row.standardError.isEmpty());
    if (answer) {
        EXPECT_EQ(answer->exitCode, row.standardError.isEmpty() ? 0 : 2);
        // A refusal row leaves the expected start empty, which any output matches. Such a row
        // therefore checks the exit status and the error text, but not the standard output.
        EXPECT_TRUE(answer->standardOutput.startsWith(row.standardOutputStart)) << answer->standardOutput.toStdString();
        EXPECT_EQ(answer->standardError, row.standardError);
    }
}

// Order does not decide between the switches: "-h --version" prints the version although -h comes
// first. An unknown language does not stop help either; with "--language de --help" the usage
// appears in the locale's English, and the complaint about "de" is left to the second stage.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BeforeQt,
    testing::Values(BeforeQtCase{"None", {}, {}}, BeforeQtCase{"LongHelp", {"--help"}, Usage},
                    BeforeQtCase{"ShortHelp", {"-h"}, Usage}, BeforeQtCase{"QuestionMarkHelp", {"-?"}, Usage},
                    BeforeQtCase{"SingleDashWord", {"-help"}, Usage},
                    BeforeQtCase{"LongVersion", {"--version"}, Version}, BeforeQtCase{"ShortVersion", {"-v"}, Version},
                    BeforeQtCase{"VersionWinsOverHelp", {"-h", "--version"}, Version},
                    // Qt has not yet taken its options, so nothing else is refused yet.
                    BeforeQtCase{"AmongQtsOptionsAndUnknownOnes", {"-reverse", "--help", "--bogus", "x"}, Usage},
                    // Qt's options that hold a v or an h are words, not letters.
                    BeforeQtCase{"QtOptionsWithTheLettersOfShortOptions", {"-visual", "default", "-reverse", "-nograb"}, {}},
                    BeforeQtCase{"CompactedShortOptions", {"-hv"}, {}},
                    // Help and version are switches: a value on them is refused, as
                    // on any other switch, before Qt starts (on no display too).
                    BeforeQtCase{"ValueOnHelp", {"--help=yes"}, {},
                                 "pn-prechod: Unexpected value after '--help'.; see 'pn-prechod --help'.\n"},
                    BeforeQtCase{"ValueOnVersion", {"-v", "--version=2"}, {},
                                 "pn-prechod: Unexpected value after '--version'.; see 'pn-prechod --help'.\n"},
                    BeforeQtCase{"UnknownOnly", {"--bogus", "lesson.txt"}, {}},
                    BeforeQtCase{"LanguageAndHelp", {"--language", "en", "--help"}, Usage},
                    BeforeQtCase{"UnknownLanguageAndHelp", {"--language", "de", "--help"}, Usage},
                    BeforeQtCase{"LanguageOnly", {"--language=cs"}, {}}),
    [](const testing::TestParamInfo<BeforeQtCase>& info) { return std::string(info.param.name); });

// Builds the expected refusal in English, with the argument quoted exactly as it was given.
QString unknown(const char* argument)
{
    return QStringLiteral("pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n").arg(QString::fromUtf8(argument));
}

TEST_F(CommandLineTest, RefusesWhateverQtLeftInOneLine)
{
    struct Row {
        const char* name;
        QStringList arguments;
        QString standardError; // empty: accepted
    };
    // Only the first argument that cannot be taken is named, so "-x y --z" complains of "-x"
    // alone. The program takes no positional arguments, hence "--" does not help "-x" through: it
    // is then refused as a positional.
    const Row rows[] = {
        {"nothing left", {}, {}},
        {"an unknown option", {"--fullscreen"}, unknown("--fullscreen")},
        {"a single-dash unknown option", {"-sync"}, unknown("-sync")},
        {"an unknown option with a value", {"--colour=red"}, unknown("--colour=red")},
        {"a file name", {"lesson.txt"}, unknown("lesson.txt")},
        {"letters run together", {"-hv"}, unknown("-hv")},
        {"the first of several", {"-x", "y", "--z"}, unknown("-x")},
        {"a positional after the options' end", {"--", "-x"}, unknown("-x")},
        {"a language", {"--language", "cs"}, {}},
        {"an unknown language", {"--language", "de"},
         QStringLiteral("pn-prechod: unknown language 'de'; choose cs or en.\n")},
        {"a language without its value", {"--language"},
         QStringLiteral("pn-prechod: Missing value after '--language'.; see 'pn-prechod --help'.\n")},
        {"a value on a switch", {"--full-screen=yes"},
         QStringLiteral("pn-prechod: Unexpected value after '--full-screen'.; see 'pn-prechod --help'.\n")},
        // Qt takes its options with their values; what it cannot take is left.
        {"Qt's option without its value", {"-display"}, unknown("-display")},
        {"a value attached where Qt reads none", {"-platform=offscreen"}, unknown("-platform=offscreen")},
    };
    CommandLine commandLine(EnglishLocale);
    for (const Row& row : rows) {
        // One object serves all rows, so this call also settles the language afresh. The row
        // "--language cs" switches to Czech, and the next row can expect an English message only
        // because the locale decides again here.
        commandLine.answerBeforeQt(withName(row.arguments));
        const std::optional<TerminalAnswer> answer = commandLine.readWhatQtLeft(withName(row.arguments));
        ASSERT_EQ(answer.has_value(), !row.standardError.isEmpty()) << row.name;
        if (answer) {
            EXPECT_EQ(answer->exitCode, 2) << row.name;
            EXPECT_EQ(answer->standardError, row.standardError) << row.name;
            EXPECT_TRUE(answer->standardOutput.isEmpty()) << row.name;
        }
    }
}

TEST_F(CommandLineTest, FullScreenViewAndScreenAreAskedForByTheirOptions)
{
    // The offscreen platform has one screen.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // A template that keeps its %1: each arg call below returns a new string and leaves this one
    // as it is. The upper limit is written out as 1, which is why the number of screens is
    // asserted first.
    const QString noSecond = QStringLiteral("pn-prechod: there is no screen '%1'; choose 1 to 1.\n");
    struct Row {
        QStringList arguments;
        bool fullScreen;
        // Counted from 0, while the user counts from 1: "--screen 1" gives 0. No value means the
        // option was not given, which must stay distinct from the first screen.
        std::optional<int> screen;
        QString standardError; // empty: accepted
    };
    // The number must be plain digits in range: "+1" is refused although it would convert to 1.
    // The "%1" row catches a message built by chained arg calls, where the limit would replace the
    // user's own %1 and print '1' in its place.
    const Row rows[] = {
        {{}, false, {}, {}},
        {{"--full-screen"}, true, {}, {}},
        {{"-full-screen"}, true, {}, {}},
        {{"--screen", "1"}, false, 0, {}},
        {{"--full-screen", "--screen=1"}, true, 0, {}},
        {{"--screen", "2"}, false, {}, noSecond.arg("2")},
        {{"--screen", "0"}, false, {}, noSecond.arg("0")},
        {{"--screen", "+1"}, false, {}, noSecond.arg("+1")},
        {{"--screen", "projector"}, false, {}, noSecond.arg("projector")},
        // What the user wrote stands as written, a %1 in it too.
        {{"--screen", "%1"}, false, {}, noSecond.arg("%1")},
    };
    for (const Row& row : rows) {
        const std::string arguments = row.arguments.join(' ').toStdString();
        // A new object for each row, so that a full screen or a screen number asked for in one row
        // cannot pass for the result of the next.
        CommandLine commandLine(EnglishLocale);
        commandLine.answerBeforeQt(withName(row.arguments));
        const std::optional<TerminalAnswer> answer = commandLine.readWhatQtLeft(withName(row.arguments));
        ASSERT_EQ(answer.has_value(), !row.standardError.isEmpty()) << arguments;
        if (answer) {
            EXPECT_EQ(answer->exitCode, 2) << arguments;
            EXPECT_EQ(answer->standardError, row.standardError) << arguments;
            continue;
        }
        EXPECT_EQ(commandLine.fullScreen(), row.fullScreen) << arguments;
        EXPECT_EQ(commandLine.screen(), row.screen) << arguments;
    }
}

TEST_F(CommandLineTest, VoltageAndTickAloneOpenTheWindowInTheirState)
{
    const QString badVoltage =
        QStringLiteral("pn-prechod: cannot set the voltage '%1'; choose from -3.0 to 0.8 V in steps of 0.1 V.\n");
    // The ticks allowed depend on the last voltage given. Ending at 0.8 V, 5 ticks are accepted;
    // ending at 0.6 V even 1 is refused, whatever voltage came before it.
    const QString badTicks =
        QStringLiteral("pn-prechod: cannot take '%1' ticks; without --voltage they are ticks of the formation (0 to "
                       "7), at 0.7 and 0.8 V ticks of the current (0 to 1000000).\n");
    struct Row {
        QStringList arguments;
        // The walk holds every --voltage in the order given, in tenths of a volt: "-3", "0,6" and
        // "-1.5" become -30, 6 and -15. Comma and point both serve as the decimal mark. Rows that
        // are refused leave this empty, and it is not compared for them.
        LessonState state;
        QString standardError; // empty: accepted
    };
    const Row rows[] = {
        {{"--voltage", "-1,5"}, {{-15}, {}}, {}},
        {{"--voltage=0.8", "--tick", "5"}, {{8}, 5}, {}},
        {{"--tick", "3"}, {{}, 3}, {}},
        {{"--voltage", "-3", "--full-screen", "--screen", "1"}, {{-30}, {}}, {}},
        {{"--voltage", "-3", "--voltage", "0,6", "--voltage=-1.5"}, {{-30, 6, -15}, {}}, {}},
        {{"--voltage", "-1,5", "--voltage", "0,8", "--tick", "5"}, {{-15, 8}, 5}, {}},
        {{"--voltage", "0,9"}, {}, badVoltage.arg("0,9")},
        {{"--voltage", ""}, {}, badVoltage.arg("")},
        {{"--voltage", "0,6", "--tick", "1"}, {}, badTicks.arg("1")},
        {{"--voltage", "0,8", "--voltage", "0,6", "--tick", "1"}, {}, badTicks.arg("1")},
        {{"--voltage", "-1", "--voltage", "1"}, {}, badVoltage.arg("1")},
        {{"--tick", "8"}, {}, badTicks.arg("8")},
        {{"--voltage", "-1,5", "--scale", "2"}, {},
         QStringLiteral("pn-prechod: the option --scale works only with --picture.\n")},
    };
    for (const Row& row : rows) {
        const std::string arguments = row.arguments.join(' ').toStdString();
        CommandLine commandLine(EnglishLocale);
        commandLine.answerBeforeQt(withName(row.arguments));
        const std::optional<TerminalAnswer> answer = commandLine.readWhatQtLeft(withName(row.arguments));
        EXPECT_FALSE(commandLine.pictureRequest()) << arguments;
        if (!row.standardError.isEmpty()) {
            ASSERT_TRUE(answer) << arguments;
            EXPECT_EQ(answer->exitCode, 2) << arguments;
            EXPECT_EQ(answer->standardError, row.standardError) << arguments;
            // A refusal leaves no state behind, not even from the options that were valid: in
            // "--voltage -1 --voltage 1" the first voltage is good, but the second is 10 tenths,
            // above the limit of 8, and the window gets neither.
            EXPECT_FALSE(commandLine.windowState()) << arguments;
            continue;
        }
        EXPECT_TRUE(commandLine.showsWindow()) << arguments;
        // The message reads the answer only when the assertion fails, which is just when there is
        // one.
        ASSERT_FALSE(answer) << arguments << ": " << answer->standardError.toStdString();
        ASSERT_TRUE(commandLine.windowState()) << arguments;
        EXPECT_EQ(commandLine.windowState()->walk, row.state.walk) << arguments;
        EXPECT_EQ(commandLine.windowState()->ticks, row.state.ticks) << arguments;
    }
    // Without them the window opens at its start.
    CommandLine plain(EnglishLocale);
    // An option that concerns only the window's display does not create a state: windowState stays
    // without a value, rather than holding an empty walk.
    plain.answerBeforeQt(withName({"--full-screen"}));
    EXPECT_FALSE(plain.readWhatQtLeft(withName({"--full-screen"})));
    EXPECT_FALSE(plain.windowState());
}

TEST_F(CommandLineTest, UsageListsEveryOptionInItsColumn)
{
    const QString usage = CommandLine(EnglishLocale).answerBeforeQt(withName({"--help"}))->standardOutput;
    // The leading line break ties the first entry to the start of a line. In these five lines
    // every description begins after 19 characters, two past the widest option, "--language CODE";
    // the lines must also follow one another in this order.
    EXPECT_TRUE(usage.contains(u"\n  -h, --help, -?   print this help and exit\n"
                               u"  -v, --version    print the version and exit\n"
                               u"  --language CODE  language of the window and messages: cs or en\n"
                               u"  --full-screen    start in full screen (F11 toggles, Esc exits)\n"
                               u"  --screen N       open on screen N (1 is the first), such as a projector\n"))
        << usage.toStdString();
}

TEST_F(CommandLineTest, SpeaksCzechInACzechLocale)
{
    CommandLine czech(CzechLocale);
    const QString usage = czech.answerBeforeQt(withName({"--help"}))->standardOutput;
    EXPECT_TRUE(usage.startsWith(u"Použití: pn-prechod")) << usage.toStdString();
    // In Czech the descriptions begin after 20 characters, one further than in English, so the
    // column belongs to the language and not to the program as a whole.
    EXPECT_TRUE(usage.contains(u"  -v, --version     vypíše verzi a skončí\n")) << usage.toStdString();
    EXPECT_EQ(czech.answerBeforeQt(withName({"--version"}))->standardOutput, Version);
    // The Czech wording relies on the answerBeforeQt calls above having settled the language. The
    // same object is asked twice, and the second refusal must speak of its own argument only.
    EXPECT_EQ(czech.readWhatQtLeft(withName({"x"}))->standardError,
              QStringLiteral("pn-prechod: neznámý argument „x“; viz „pn-prechod --help“.\n"));
    EXPECT_EQ(czech.readWhatQtLeft(withName({"--language", "de"}))->standardError,
              QStringLiteral("pn-prechod: neznámý jazyk „de“; zvolte cs, nebo en.\n"));
}

TEST_F(CommandLineTest, NoDisplayMessageIsTwoLinesThatNameTheDisplay)
{
    const struct {
        QStringList locale;
        QString start;
    } languages[] = {
        {EnglishLocale, QStringLiteral("pn-prechod: there is no graphical display")},
        {CzechLocale, QStringLiteral("pn-prechod: není k dispozici grafický displej")},
    };
    for (const auto& language : languages) {
        CommandLine commandLine(language.locale);
        // Called for its effect on the language alone: with no arguments the locale decides, and
        // noDisplayMessage then speaks that language.
        commandLine.answerBeforeQt(withName({}));
        EXPECT_TRUE(commandLine.noDisplayMessage({}).startsWith(language.start));
        for (const QString& display : {QString(), QStringLiteral("DISPLAY=:7")}) {
            const QString message = commandLine.noDisplayMessage(display);
            // Two line breaks, one of them at the very end, make exactly two complete lines, with
            // or without a display to name.
            EXPECT_EQ(message.count(u'\n'), 2) << message.toStdString();
            EXPECT_TRUE(message.endsWith(u'\n'));
            EXPECT_EQ(message.contains(u"DISPLAY=:7"), !display.isEmpty()) << message.toStdString();
        }
    }
}

// The locale's user-interface languages as Qt lists them (from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG), and --language, decide the language before the first text is printed.
TEST_F(CommandLineTest, LanguageFollowsTheLocaleUnlessTheOptionNamesOne)
{
    struct Row {
        const char* name;
        QStringList uiLanguages;
        QStringList arguments;
        Language expected;
    };
    // A list that is empty or holds just "C" gives Czech, and one with neither Czech, Slovak nor
    // English gives English. Slovak counts as Czech, and ahead of a later "en" it wins: "fr, sk,
    // en" gives Czech. The whole language code is compared, so "csb" does not pass for "cs". A
    // known --language overrides all this, the last one given counting; "de" or "EN" is ignored
    // here and the locale decides.
    const Row rows[] = {
        {"British English", EnglishLocale, {}, Language::English},
        {"bare en", {"en", "en-Latn-US", "en-US"}, {}, Language::English},
        {"Czech", CzechLocale, {}, Language::Czech},
        {"C or POSIX", {"C"}, {}, Language::Czech},
        {"no language at all", {}, {}, Language::Czech},
        {"German: English, the better guess", {"de-DE", "de-Latn-DE", "de"}, {}, Language::English},
        {"Polish", {"pl-PL", "pl"}, {}, Language::English},
        {"Slovak", {"sk-SK", "sk-Latn-SK", "sk"}, {}, Language::Czech},
        {"French, then Czech", {"fr", "fr-Latn-FR", "fr-FR", "cs", "cs-Latn-CZ", "cs-CZ"}, {}, Language::Czech},
        {"French, then Slovak, then English", {"fr", "sk", "en"}, {}, Language::Czech},
        {"German, then English", {"de", "de-DE", "en", "en-US"}, {}, Language::English},
        {"Czech before English", {"cs", "en"}, {}, Language::Czech},
        {"Kashubian is not Czech", {"csb-PL", "en"}, {}, Language::English},
        {"--language en in a Czech locale", CzechLocale, {"--language", "en"}, Language::English},
        {"--language cs in an English locale", EnglishLocale, {"--language", "cs"}, Language::Czech},
        {"--language=en", {"C"}, {"--language=en"}, Language::English},
        {"-language en, as Qt takes options", {"C"}, {"-language", "en"}, Language::English},
        {"the last --language", {"C"}, {"--language", "cs", "--language", "en"}, Language::English},
        {"among Qt's options", {"C"}, {"-display", ":1", "--language", "en", "-reverse"}, Language::English},
        {"an unknown language: the locale's", EnglishLocale, {"--language", "de"}, Language::English},
        {"a code in capitals is unknown", CzechLocale, {"--language", "EN"}, Language::Czech},
    };
    for (const Row& row : rows) {
        // Starts from the opposite language, so a row passes only if the call really sets the
        // expected one. Otherwise a language left by the row before could hide a call that changes
        // nothing.
        useLanguage(row.expected == Language::Czech ? Language::English : Language::Czech);
        // The object is gone at the end of this statement and its answer is dropped; the language
        // it chose outlives it, and that is what the next line reads.
        CommandLine(row.uiLanguages).answerBeforeQt(withName(row.arguments));
        EXPECT_EQ(languageInUse(), row.expected) << row.name;
    }
}

} // namespace
