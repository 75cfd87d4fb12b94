#include "toolkit/CommandLine.h"
#include "toolkit/ProgramStart.h"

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
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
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
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    std::map<std::string, std::optional<QByteArray>> saved_;
};

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    std::optional<int> exitCode;
    QString standardOutputStart;
    QString standardError;
    QString displayOption;
};

void PrintTo(const ArgumentsCase& row, std::ostream* out)
{
    *out << row.name;
}

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AreAnsweredOrLeftForQt)
{
    const ArgumentsCase& row = GetParam();
    const CommandLine commandLine = readCommandLine(row.arguments, TerminalLanguage::English);
    EXPECT_EQ(commandLine.exitCode, row.exitCode);
    EXPECT_TRUE(commandLine.standardOutput.startsWith(row.standardOutputStart)) << commandLine.standardOutput.toStdString();
    EXPECT_EQ(row.standardOutputStart.isEmpty(), commandLine.standardOutput.isEmpty());
    EXPECT_EQ(commandLine.standardError, row.standardError);
    EXPECT_EQ(commandLine.displayOption, row.displayOption);
}

const QString Usage = QStringLiteral("Usage: pn-prechod [OPTION]\n");
const QString Version = QStringLiteral("pn-prechod " PN_VERSION "\n");

QString unknown(const char* argument)
{
    return QStringLiteral("pn-prechod: unknown argument '%1'; see 'pn-prechod --help'.\n").arg(QString::fromUtf8(argument));
}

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
        ArgumentsCase{"ValueThatLooksLikeAnOption", {"-qwindowtitle", "--help"}, std::nullopt, {}, {}, {}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, SpeaksCzechWhenAsked)
{
    EXPECT_TRUE(readCommandLine({"--help"}, TerminalLanguage::Czech).standardOutput.startsWith(u"Použití: pn-prechod"));
    EXPECT_EQ(readCommandLine({"--version"}, TerminalLanguage::Czech).standardOutput, Version);
    EXPECT_EQ(readCommandLine({"x"}, TerminalLanguage::Czech).standardError,
              QStringLiteral("pn-prechod: neznámý argument „x“; viz „pn-prechod --help“.\n"));
}

TEST(CommandLine, NoWindowMessageIsTwoLinesThatNameTheDisplay)
{
    for (TerminalLanguage language : {TerminalLanguage::English, TerminalLanguage::Czech}) {
        for (const QString& display : {QString(), QStringLiteral("DISPLAY=:7")}) {
            const QString message = noWindowMessage(language, display);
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

// A listening socket at `path`, as a session bus has.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path) : descriptor_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        bound_ = ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(descriptor_, 1) == 0;
    }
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
    const ListeningSocket bus(runtimeWithBus.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.bound());

    struct Row {
        const char* name;
        std::optional<QByteArray> address;
        QByteArray runtimeFolder;
        std::optional<QByteArray> expected;
    };
    const Row rows[] = {
        {"address given", "unix:path=/run/user/1000/bus", runtimeWithoutBus.path().toLocal8Bit(),
         "unix:path=/run/user/1000/bus"},
        {"bus socket in the runtime folder", std::nullopt, runtimeWithBus.path().toLocal8Bit(), std::nullopt},
        {"no bus anywhere", std::nullopt, runtimeWithoutBus.path().toLocal8Bit(), "disabled:"},
        {"no runtime folder", std::nullopt, QByteArray(), "disabled:"},
    };
    for (const Row& row : rows) {
        const ScopedEnvironment environment{{"DBUS_SESSION_BUS_ADDRESS", row.address},
                                            {"XDG_RUNTIME_DIR", row.runtimeFolder}};
        keepSessionBusFromStarting();
        const std::optional<QByteArray> address = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
            ? std::optional(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
            : std::nullopt;
        EXPECT_EQ(address, row.expected) << row.name;
    }
}

} // namespace
