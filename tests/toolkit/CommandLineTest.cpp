/*
 * Checks what is decided before the window opens: how the arguments are answered or left for Qt,
 * which language the program speaks, what it says without a display, and when a session bus is
 * kept from starting. Most tests are tables, with readCommandLine given the arguments and the
 * locale's languages and its answer compared field by field. The language and the environment
 * variables are shared by the whole process, so a fixture and a scoped helper put them back after
 * use.
 */
#include "toolkit/CommandLine.h"
#include "toolkit/ProgramStart.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace {

// Sets environment variables for one test and restores them after it; an
// empty optional unsets the variable.
class ScopedEnvironment {
public:
    // The old value is saved before the new one is set, since the destructor has nothing else to
    // restore from.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            // A variable that is unset and one that is set but empty are different states. The
            // optional keeps them apart, so that each comes back as it was.
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            set(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_)
            set(name.c_str(), value);
    }

private:
    // An empty byte array still sets the variable, to an empty value; only a missing one removes
    // it.
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // The names are copied into strings, so restoring does not depend on the caller's pointers
    // still being valid.
    std::map<std::string, std::optional<QByteArray>> saved_;
};

// One row of the argument table. An exit code means that the program has its answer and ends with
// it; without one the arguments are left for Qt. Of the standard output only the beginning is
// given, while the error text is compared whole.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    std::optional<int> exitCode;
    QString standardOutputStart;
    QString standardError;
    QString displayOption;
};

// GoogleTest finds this function by the type of its argument and prints the row's name in its
// messages, instead of the bytes of the struct.
void PrintTo(const ArgumentsCase& row, std::ostream* out)
{
    *out << row.name;
}

// readCommandLine sets the language the program speaks; each test leaves it Czech, as it was.
class CommandLineTest : public testing::Test {
protected:
    void TearDown() override { useLanguage(Language::Czech); }
};

// Lists in the form Qt reports them, with the preferred language first and more or less specific
// variants of it.
const QStringList EnglishLocale = {"en-GB", "en-Latn-GB"};
const QStringList CzechLocale = {"cs-CZ", "cs-Latn-CZ", "cs"};

// Deriving from the fixture as well gives the parameterised test the same reset of the language
// after each row.
class Arguments : public CommandLineTest, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(Arguments, AreAnsweredOrLeftForQt)
{
    const ArgumentsCase& row = GetParam();
    // The program's own name is not among the arguments: an empty list stands for a start without
    // options.
    const CommandLine commandLine = readCommandLine(row.arguments, EnglishLocale);
    EXPECT_EQ(commandLine.exitCode, row.exitCode);
    EXPECT_TRUE(commandLine.standardOutput.startsWith(row.standardOutputStart)) << commandLine.standardOutput.toStdString();
    // Every text starts with an empty one, so the check above proves nothing for rows that expect
    // no output. This one requires the output to be empty exactly there.
    EXPECT_EQ(row.standardOutputStart.isEmpty(), commandLine.standardOutput.isEmpty());
    EXPECT_EQ(commandLine.standardError, row.standardError);
    EXPECT_EQ(commandLine.displayOption, row.displayOption);
}

// Only the first line of the help, so the list of options below it can change without touching the
// tests.
const QString Usage = QStringLiteral("Usage: pn-prechod [OPTION]\n");
// PN_VERSION is a macro that must expand to a string literal, because it is joined with its
// neighbours at compile time.
const QString Version = QStringLiteral("pn-prechod " PN_VERSION "\n");

// The refusal expected in English, which is what the table's locale leads to.
QString unknown(const char* argument)
{
    return QStringLiteral("pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n").arg(QString::fromUtf8(argument));
}

// The rows also fix the precedence: a refusal beats the version, and the version beats the help,
// whatever their order. An option that takes a value consumes the next argument even if it looks
// like an option, so in "-qwindowtitle --help" no help is asked for. The function at the end turns
// the row's name into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    testing::Values(
        ArgumentsCase{"None", {}, std::nullopt, {}, {}, {}},
        ArgumentsCase{"LongHelp", {"--help"}, 0, Usage, {}, {}},
        ArgumentsCase{"ShortHelp", {"-h"}, 0, Usage, {}, {}},
        ArgumentsCase{"QuestionMarkHelp", {"-?"}, 0, Usage, {}, {}},
        ArgumentsCase{"LongVersion", {"--version"}, 0, Version, {}, {}},
        ArgumentsCase{"ShortVersion", {"-v"}, 0, Version, {}, {}},
        ArgumentsCase{"VersionWinsOverHelp", {"-h", "--version"}, 0, Version, {}, {}},
        ArgumentsCase{"RefusalWinsOverHelp", {"--help", "--bogus"}, 2, {}, unknown("--bogus"), {}},
        ArgumentsCase{"Positional", {"lesson.txt"}, 2, {}, unknown("lesson.txt"), {}},
        ArgumentsCase{"ValueOnASwitch", {"--help=yes"}, 2, {}, unknown("--help=yes"), {}},
        ArgumentsCase{"CompactedShortOptions", {"-hv"}, 2, {}, unknown("-hv"), {}},
        ArgumentsCase{"AttachedValueQtDoesNotRead", {"-platform=offscreen"}, 2, {}, unknown("-platform=offscreen"), {}},
        ArgumentsCase{"QtOptionWithoutItsValue",
                      {"-reverse", "-display"},
                      2,
                      {},
                      QStringLiteral("pn-prechod: the option '-display' needs a value; see 'pn-prechod --help'.\n"),
                      {}},
        ArgumentsCase{"QtOptionsWithTheirValues",
                      {"-platform", "offscreen", "-platformpluginpath", "/p", "-platformtheme", "t", "-plugin", "p",
                       "-qmljsdebugger=port:1", "-qwindowgeometry", "10x10", "-qwindowicon", "i.png", "-qwindowtitle",
                       "T", "-reverse", "-session", "s", "-geometry", "10x10", "-style", "Fusion", "-style=Fusion",
                       "-stylesheet", "a.qss", "-stylesheet=a.qss", "-widgetcount"},
                      std::nullopt,
                      {},
                      {},
                      {}},
        ArgumentsCase{"QtOptionsWithTwoDashes", {"--reverse", "--style", "Fusion"}, std::nullopt, {}, {}, {}},
        ArgumentsCase{"DisplayOption", {"-display", ":3"}, std::nullopt, {}, {}, QStringLiteral(":3")},
        ArgumentsCase{"ValueThatLooksLikeAnOption", {"-qwindowtitle", "--help"}, std::nullopt, {}, {}, {}},
        ArgumentsCase{"LanguageWithHelp", {"--language", "en", "--help"}, 0, Usage, {}, {}},
        ArgumentsCase{"UnknownLanguage",
                      {"--language", "de", "--help"},
                      2,
                      {},
                      QStringLiteral("pn-prechod: unknown language 'de'; choose cs or en.\n"),
                      {}},
        ArgumentsCase{"LanguageWithoutItsValue",
                      {"--language"},
                      2,
                      {},
                      QStringLiteral("pn-prechod: the option '--language' needs a value; see 'pn-prechod --help'.\n"),
                      {}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, SpeaksCzechInACzechLocale)
{
    EXPECT_TRUE(readCommandLine({"--help"}, CzechLocale).standardOutput.startsWith(u"Použití: pn-prechod"));
    // The version line holds no translated words and is the same in both languages.
    EXPECT_EQ(readCommandLine({"--version"}, CzechLocale).standardOutput, Version);
    EXPECT_EQ(readCommandLine({"x"}, CzechLocale).standardError,
              QStringLiteral("pn-prechod: neznámý argument „x“; viz „pn-prechod --help“.\n"));
    EXPECT_EQ(readCommandLine({"--language", "de"}, CzechLocale).standardError,
              QStringLiteral("pn-prechod: neznámý jazyk „de“; zvolte cs, nebo en.\n"));
}

TEST_F(CommandLineTest, NoWindowMessageIsTwoLinesThatNameTheDisplay)
{
    // Both languages are tried with and without a display. Two line feeds, one of them at the very
    // end, mean exactly two lines.
    for (Language language : {Language::English, Language::Czech}) {
        useLanguage(language);
        for (const QString& display : {QString(), QStringLiteral("DISPLAY=:7")}) {
            const QString message = noWindowMessage(display);
            EXPECT_EQ(message.count(u'\n'), 2) << message.toStdString();
            EXPECT_TRUE(message.endsWith(u'\n'));
            // The display must appear when one is given and must not be mentioned when the text is
            // empty.
            EXPECT_EQ(message.contains(u"DISPLAY=:7"), !display.isEmpty()) << message.toStdString();
        }
    }
    // The loop ends in Czech, so English has to be chosen again before its wording is checked.
    useLanguage(Language::English);
    EXPECT_TRUE(noWindowMessage({}).startsWith(u"pn-prechod: there is no graphical display"));
}

// The locale's user-interface languages as Qt lists them (from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG), and the option, decide the language; the program speaks it from the first text.
TEST_F(CommandLineTest, LanguageFollowsTheLocaleUnlessTheOptionNamesOne)
{
    struct Row {
        const char* name;
        QStringList uiLanguages;
        QStringList arguments;
        Language expected;
        std::optional<int> exitCode;
    };
    // The first entry that is Czech or English decides: "de" is passed over and "en" after it
    // wins, and with neither the program speaks Czech. Codes are compared whole, so "csb" does not
    // count as "cs". A refused option still leaves a language to refuse in, the locale's:
    // "--language de" in an English locale gives English and exit code 2.
    const Row rows[] = {
        {"British English", EnglishLocale, {}, Language::English, std::nullopt},
        {"bare en", {"en", "en-Latn-US", "en-US"}, {}, Language::English, std::nullopt},
        {"Czech", CzechLocale, {}, Language::Czech, std::nullopt},
        {"C or POSIX", {"C"}, {}, Language::Czech, std::nullopt},
        {"no language at all", {}, {}, Language::Czech, std::nullopt},
        {"German", {"de-DE", "de-Latn-DE", "de"}, {}, Language::Czech, std::nullopt},
        {"German, then English", {"de", "de-DE", "en", "en-US"}, {}, Language::English, std::nullopt},
        {"Czech before English", {"cs", "en"}, {}, Language::Czech, std::nullopt},
        {"Kashubian is not Czech", {"csb-PL", "en"}, {}, Language::English, std::nullopt},
        {"--language en in a Czech locale", CzechLocale, {"--language", "en"}, Language::English, std::nullopt},
        {"--language cs in an English locale", EnglishLocale, {"--language", "cs"}, Language::Czech, std::nullopt},
        {"--language=en", {"C"}, {"--language=en"}, Language::English, std::nullopt},
        {"-language en, as Qt takes options", {"C"}, {"-language", "en"}, Language::English, std::nullopt},
        {"the last --language", {"C"}, {"--language", "cs", "--language", "en"}, Language::English, std::nullopt},
        {"an unknown language: the locale's", EnglishLocale, {"--language", "de"}, Language::English, 2},
        {"a code in capitals is unknown", CzechLocale, {"--language", "EN"}, Language::Czech, 2},
        {"--language without a value", EnglishLocale, {"--language"}, Language::English, 2},
    };
    for (const Row& row : rows) {
        // Starts each row in the other language, so that the expected one can only come from
        // readCommandLine and not from the row before.
        useLanguage(row.expected == Language::Czech ? Language::English : Language::Czech);
        const CommandLine commandLine = readCommandLine(row.arguments, row.uiLanguages);
        EXPECT_EQ(languageInUse(), row.expected) << row.name;
        EXPECT_EQ(commandLine.exitCode, row.exitCode) << row.name;
    }
}

// A listening socket at `path`, as a session bus has.
class ListeningSocket {
public:
    // A constructor cannot return a failure, so the outcome is kept for bound(), which the test
    // must ask before relying on the socket.
    explicit ListeningSocket(const QString& path) : descriptor_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The address is zeroed first and at most one byte less than its size is copied, so the
        // path always ends with a zero byte.
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        // Listening is tried only once binding has succeeded, and the result is true only if both
        // did.
        bound_ = ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(descriptor_, 1) == 0;
    }
    // Closing the descriptor does not remove the socket's file; that goes with the temporary
    // folder holding it.
    ~ListeningSocket() { ::close(descriptor_); }
    bool bound() const { return bound_; }

private:
    int descriptor_;
    bool bound_ = false;
};

TEST(SessionBus, IsKeptFromStartingOnlyWhereNoneRuns)
{
    const QTemporaryDir runtimeWithBus;
    const QTemporaryDir runtimeWithoutBus;
    ASSERT_TRUE(runtimeWithBus.isValid() && runtimeWithoutBus.isValid());
    // Declared after the folders and therefore destroyed before them, so the socket is closed by
    // the time its folder is removed.
    const ListeningSocket bus(runtimeWithBus.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.bound());

    struct Row {
        const char* name;
        std::optional<QByteArray> address;
        QByteArray runtimeFolder;
        std::optional<QByteArray> expected;
    };
    // An address already given stays as it is. Without one, a socket named "bus" in the runtime
    // folder is enough to leave the variable unset. Only when both are missing does it become
    // "disabled:".
    const Row rows[] = {
        {"address given", "unix:path=/run/user/1000/bus", runtimeWithoutBus.path().toLocal8Bit(),
         "unix:path=/run/user/1000/bus"},
        {"bus socket in the runtime folder", std::nullopt, runtimeWithBus.path().toLocal8Bit(), std::nullopt},
        {"no bus anywhere", std::nullopt, runtimeWithoutBus.path().toLocal8Bit(), "disabled:"},
        {"no runtime folder", std::nullopt, QByteArray(), "disabled:"},
    };
    for (const Row& row : rows) {
        // Lives for one pass of the loop, so the address set in one row is gone before the next.
        // The last row's runtime folder is set to an empty value, not unset.
        const ScopedEnvironment environment{{"DBUS_SESSION_BUS_ADDRESS", row.address},
                                            {"XDG_RUNTIME_DIR", row.runtimeFolder}};
        keepSessionBusFromStarting();
        // Reads the variable back as an optional, because the second row expects it to be unset,
        // which an empty value would not satisfy.
        const std::optional<QByteArray> address = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
            ? std::optional(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
            : std::nullopt;
        EXPECT_EQ(address, row.expected) << row.name;
    }
}

} // namespace
