/*
 * Checks three ways the start of the program can go wrong. Qt's messages are turned into one
 * failure text, the session bus address is set or left alone according to what the environment
 * offers, and missing fonts end the process. The first test only compares strings. The second
 * changes environment variables of the test process and needs a real socket on disk, and the third
 * runs in a child process because the code under test exits.
 */
#include "toolkit/Application.h"
#include "toolkit/ProgramStart.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestStartRules.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString QtFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb, wayland.\n");

TEST(StartFailure, SaysNoDisplayOnlyWhenTheDisplayCannotBeReached)
{
    struct Row {
        const char* name;
        QStringList messages; // what Qt said before its fatal message, as it says it
        QString expected;
    };
    // QtFatal with a single newline where Qt leaves a blank line: the failure text is expected to
    // close up that gap and otherwise keep Qt's words.
    const QString qtOwn = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
        "application may fix this problem.\nAvailable platform plugins are: offscreen, xcb, wayland.\n");
    // The second row names display :9 while the expected text says :5, so the name must come from
    // the argument and not from Qt's message. The first and fifth rows share the "Could not load"
    // line, so that line alone must not lead to "no display": the fifth also has a library that
    // cannot be loaded, and all its messages are kept.
    const Row rows[] = {
        {"no X display", {"could not connect to display ", R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"},
         "no display [:5]\n"},
        {"an X display that does not answer", {"could not connect to display :9"}, "no display [:5]\n"},
        {"no Wayland display", {"Failed to create wl_display (No such file or directory)"}, "no display [:5]\n"},
        {"an unknown platform", {R"(Could not find the Qt platform plugin "xcbb" in "")"},
         R"(Could not find the Qt platform plugin "xcbb" in "")" + QStringLiteral("\n") + qtOwn},
        {"a plugin whose library is missing",
         {"Cannot load library /usr/lib/qt6/plugins/platforms/libqxcb.so: (libxcb-cursor.so.0: cannot open shared "
          "object file)",
          R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"},
         "Cannot load library /usr/lib/qt6/plugins/platforms/libqxcb.so: (libxcb-cursor.so.0: cannot open shared "
         "object file)\n"
         R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"
         "\n" + qtOwn},
        {"nothing said before the fatal message", {}, qtOwn},
    };
    const TestStartRules rules;
    for (const Row& row : rows)
        EXPECT_EQ(startFailureMessage(row.messages, QtFatal, rules, QStringLiteral(":5")), row.expected) << row.name;
}

// A listening socket at `path`, as a session bus has.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path) : descriptor_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The address was zeroed above and the last byte is never written, so the path stays
        // terminated. A path longer than sun_path would be cut and the socket bound under another
        // name.
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        // If socket() failed, the descriptor is -1 and bind fails too, so this one flag covers all
        // three calls.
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
    // Declared after the folders, so the socket is closed before its folder is removed.
    const ListeningSocket bus(runtimeWithBus.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.bound());

    struct Row {
        const char* name;
        // No value means the variable is not set at all, which is a different case from an empty
        // string.
        std::optional<QByteArray> address;
        QByteArray runtimeFolder;
        std::optional<QByteArray> expected;
    };
    // The first row has an address but a folder without a bus: a given address is kept as it is.
    // In the second row the socket is enough, and the variable stays unset.
    const Row rows[] = {
        {"address given", "unix:path=/run/user/1000/bus", runtimeWithoutBus.path().toLocal8Bit(),
         "unix:path=/run/user/1000/bus"},
        {"bus socket in the runtime folder", std::nullopt, runtimeWithBus.path().toLocal8Bit(), std::nullopt},
        {"no bus anywhere", std::nullopt, runtimeWithoutBus.path().toLocal8Bit(), "disabled:"},
        {"no runtime folder", std::nullopt, QByteArray(), "disabled:"},
    };
    for (const Row& row : rows) {
        // The call below may write the bus address into the environment of this process, so each
        // row sets both variables afresh instead of relying on what the row before left.
        const ScopedEnvironment environment{{"DBUS_SESSION_BUS_ADDRESS", row.address},
                                            {"XDG_RUNTIME_DIR", row.runtimeFolder}};
        keepSessionBusFromStarting();
        // qgetenv returns an empty array both for an unset and for an empty variable, so whether
        // it is set has to be asked separately.
        const std::optional<QByteArray> address = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
            ? std::optional(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
            : std::nullopt;
        EXPECT_EQ(address, row.expected) << row.name;
    }
}

} // namespace

// Without its faces the window would show no text: the program says so in one
// line and ends with exit code 1 instead of opening it.
TEST(StartFailure, WithoutItsFontsTheProgramSaysSoAndEnds)
{
    // In this style the child process runs the test binary again up to the checked statement,
    // instead of going on from a bare fork, which is unreliable once Qt has started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir noFaces;
    ASSERT_TRUE(noFaces.isValid());
    // The pattern is matched against what the child writes to stderr. Its closing $ demands that
    // nothing follows the line.
    EXPECT_EXIT(installProgramFonts(TestStartRules(), noFaces.path()), testing::ExitedWithCode(1),
                "broken fonts \\[PN Sans,PN Sans Fallback,PN Serif,PN Serif Fallback\\]\n$");
}
