#include "app/CommandLine.h"

#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The arguments as main receives them: the program's name first.
QStringList withName(const QStringList& arguments)
{
    return QStringList{QStringLiteral("pn-prechod")} + arguments;
}

const QString Usage = QStringLiteral("Usage: pn-prechod [OPTION]\n");
const QString Version = QStringLiteral("pn-prechod " PN_VERSION "\n");

struct BeforeQtCase {
    const char* name;
    QStringList arguments;
    QString standardOutputStart; // empty: no answer, Qt starts
};

void PrintTo(const BeforeQtCase& row, std::ostream* out)
{
    *out << row.name;
}

class BeforeQt : public testing::TestWithParam<BeforeQtCase> {};

TEST_P(BeforeQt, HelpAndVersionAreAnsweredWhateverElseIsGiven)
{
    const BeforeQtCase& row = GetParam();
    const std::optional<TerminalAnswer> answer =
        CommandLine(TerminalLanguage::English).answerBeforeQt(withName(row.arguments));
    ASSERT_EQ(answer.has_value(), !row.standardOutputStart.isEmpty());
    if (answer) {
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_TRUE(answer->standardOutput.startsWith(row.standardOutputStart)) << answer->standardOutput.toStdString();
        EXPECT_TRUE(answer->standardError.isEmpty());
    }
}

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
                    BeforeQtCase{"UnknownOnly", {"--bogus", "lesson.txt"}, {}}),
    [](const testing::TestParamInfo<BeforeQtCase>& info) { return std::string(info.param.name); });

QString unknown(const char* argument)
{
    return QStringLiteral("pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n").arg(QString::fromUtf8(argument));
}

TEST(CommandLine, RefusesWhateverQtLeftInOneLine)
{
    struct Row {
        const char* name;
        QStringList arguments;
        QString standardError; // empty: accepted
    };
    const Row rows[] = {
        {"nothing left", {}, {}},
        {"an unknown option", {"--fullscreen"}, unknown("--fullscreen")},
        {"a single-dash unknown option", {"-sync"}, unknown("-sync")},
        {"an unknown option with a value", {"--colour=red"}, unknown("--colour=red")},
        {"a file name", {"lesson.txt"}, unknown("lesson.txt")},
        {"letters run together", {"-hv"}, unknown("-hv")},
        {"the first of several", {"-x", "y", "--z"}, unknown("-x")},
        {"a positional after the options' end", {"--", "-x"}, unknown("-x")},
    };
    CommandLine commandLine(TerminalLanguage::English);
    for (const Row& row : rows) {
        const std::optional<TerminalAnswer> answer = commandLine.readWhatQtLeft(withName(row.arguments));
        ASSERT_EQ(answer.has_value(), !row.standardError.isEmpty()) << row.name;
        if (answer) {
            EXPECT_EQ(answer->exitCode, 2) << row.name;
            EXPECT_EQ(answer->standardError, row.standardError) << row.name;
            EXPECT_TRUE(answer->standardOutput.isEmpty()) << row.name;
        }
    }
}

TEST(CommandLine, FullScreenViewIsAskedForByItsOption)
{
    struct Row {
        QStringList arguments;
        bool fullScreen;
    };
    const Row rows[] = {
        {{}, false},
        {{"--full-screen"}, true},
        {{"-full-screen"}, true},
    };
    for (const Row& row : rows) {
        CommandLine commandLine(TerminalLanguage::English);
        EXPECT_FALSE(commandLine.readWhatQtLeft(withName(row.arguments)).has_value()) << row.arguments.join(' ').toStdString();
        EXPECT_EQ(commandLine.fullScreen(), row.fullScreen) << row.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, UsageListsEveryOptionInItsColumn)
{
    const QString usage = CommandLine(TerminalLanguage::English).answerBeforeQt(withName({"--help"}))->standardOutput;
    EXPECT_TRUE(usage.contains(u"\n  -h, --help, -?  print this help and exit\n"
                               u"  -v, --version   print the version and exit\n"
                               u"  --full-screen   open in the full-screen view (F11 switches, Esc leaves)\n"))
        << usage.toStdString();
}

TEST(CommandLine, SpeaksCzechWhenAsked)
{
    CommandLine czech(TerminalLanguage::Czech);
    const QString usage = czech.answerBeforeQt(withName({"--help"}))->standardOutput;
    EXPECT_TRUE(usage.startsWith(u"Použití: pn-prechod")) << usage.toStdString();
    EXPECT_TRUE(usage.contains(u"  -v, --version   vypíše verzi a skončí\n")) << usage.toStdString();
    EXPECT_EQ(czech.answerBeforeQt(withName({"--version"}))->standardOutput, Version);
    EXPECT_EQ(czech.readWhatQtLeft(withName({"x"}))->standardError,
              QStringLiteral("pn-prechod: neznámý argument „x“; viz „pn-prechod --help“.\n"));
}

TEST(CommandLine, NoDisplayMessageIsTwoLinesThatNameTheDisplay)
{
    for (TerminalLanguage language : {TerminalLanguage::English, TerminalLanguage::Czech}) {
        for (const QString& display : {QString(), QStringLiteral("DISPLAY=:7")}) {
            const QString message = CommandLine(language).noDisplayMessage(display);
            EXPECT_EQ(message.count(u'\n'), 2) << message.toStdString();
            EXPECT_TRUE(message.endsWith(u'\n'));
            EXPECT_EQ(message.contains(u"DISPLAY=:7"), !display.isEmpty()) << message.toStdString();
        }
    }
}

struct LocaleCase {
    const char* name;
    std::optional<QByteArray> all, messages, lang;
    TerminalLanguage expected;
};

TEST(TerminalLanguage, FollowsTheLocaleOfMessages)
{
    const LocaleCase rows[] = {
        {"nothing set", std::nullopt, std::nullopt, std::nullopt, TerminalLanguage::English},
        {"Czech LANG", std::nullopt, std::nullopt, "cs_CZ.UTF-8", TerminalLanguage::Czech},
        {"bare cs", std::nullopt, std::nullopt, "cs", TerminalLanguage::Czech},
        {"English LANG", std::nullopt, std::nullopt, "en_GB.UTF-8", TerminalLanguage::English},
        {"LC_ALL wins", "C", "cs_CZ.UTF-8", "cs_CZ.UTF-8", TerminalLanguage::English},
        {"LC_MESSAGES over LANG", std::nullopt, "cs_CZ.UTF-8", "en_US.UTF-8", TerminalLanguage::Czech},
        {"empty counts as unset", "", "", "cs_CZ.UTF-8", TerminalLanguage::Czech},
        {"Kashubian is not Czech", std::nullopt, std::nullopt, "csb_PL.UTF-8", TerminalLanguage::English},
    };
    for (const LocaleCase& row : rows) {
        const ScopedEnvironment environment{{"LC_ALL", row.all}, {"LC_MESSAGES", row.messages}, {"LANG", row.lang}};
        EXPECT_EQ(terminalLanguage(), row.expected) << row.name;
    }
}

} // namespace
