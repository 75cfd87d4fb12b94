#include "toolkit/ProgramStart.h"

#include <QByteArray>
#include <QLocale>
#include <QMessageLogContext>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A Windows GUI program has no terminal, so there the text shows in a message
// box, as a warning when it goes to the error stream.
void print(const QString& text, std::FILE* stream)
{
#ifdef Q_OS_WIN
    if (!text.isEmpty())
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"P-N p\u0159echod",
                    MB_OK | (stream == stderr ? MB_ICONWARNING : MB_ICONINFORMATION));
#else
    std::fputs(text.toUtf8().constData(), stream);
#endif
}

// D-Bus's own place for a user's session bus: a socket of this user in the
// runtime folder.
#ifndef Q_OS_WIN
bool userBusSocketExists()
{
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return !runtimeFolder.isEmpty() && ::stat((runtimeFolder + "/bus").constData(), &status) == 0
        && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}
#endif

// The display Qt is asked to use, as the user named it: X's -display option
// (Qt takes it, with or without a second dash), else the environment; empty
// when none is named.
QString describeDisplay(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-display" || argument == "--display")
            return QStringLiteral("-display ") + QString::fromLocal8Bit(argv[i + 1]);
    }
    QStringList displays;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            displays << QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
    }
    return displays.join(QStringLiteral(", "));
}

// A message of Qt's, kept with the parts of its context that outlive it.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// What Qt says while it starts, held back until a window can be opened, and
// what is needed to explain a failed start.
struct StartMessages {
    std::vector<HeldMessage> held;
    const ProgramStartRules* rules = nullptr;
    QString display;
};

StartMessages& startMessages()
{
    static StartMessages messages;
    return messages;
}

// Qt ends a start that fails with a fatal message.
void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartMessages& messages = startMessages();
    if (type == QtFatalMsg) {
        QStringList said;
        for (const HeldMessage& message : messages.held) {
            if (message.type != QtDebugMsg && message.type != QtInfoMsg)
                said << message.text;
        }
        answerAndExit({1, QString(), startFailureMessage(said, text, *messages.rules, messages.display)});
    }
    messages.held.push_back({type, context.file, context.line, context.function, context.category, text});
}

bool isFailure(QtMsgType type)
{
    return type == QtCriticalMsg || type == QtFatalMsg;
}

// Without a window the program speaks only of what fails: Qt's notes on what
// its offscreen platform leaves out, or on the environment, say nothing to
// one who asked for a file.
QtMessageHandler failureHandler = nullptr;
void passOnFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (isFailure(type))
        failureHandler(type, context, text);
}

} // namespace

void answerAndExit(const TerminalAnswer& answer)
{
    print(answer.standardOutput, stdout);
    print(answer.standardError, stderr);
    std::fflush(stdout);
    std::_Exit(answer.exitCode);
}

void keepSessionBusFromStarting()
{
#ifndef Q_OS_WIN
    // An address of no known transport: D-Bus fails to connect at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBusSocketExists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void useUtf8InPlaceOfTheCLocale()
{
#ifndef Q_OS_WIN
    // Qt reads the user's language and formats now, before the switch.
    QLocale::system();
    // The character type the environment gives, as Qt will set it.
    std::setlocale(LC_ALL, "");
    const QByteArray characterType = std::setlocale(LC_CTYPE, nullptr);
    if ((characterType == "C" || characterType == "POSIX") && std::setlocale(LC_CTYPE, "C.UTF-8"))
        qputenv("LC_ALL", "C.UTF-8");
    std::setlocale(LC_ALL, "C");
#endif
}

bool saysDisplayUnreachable(const QStringList& messages)
{
    // What Qt's X and Wayland platforms say when they cannot connect.
    constexpr std::array unreachable = {
        QLatin1StringView("could not connect to display"),
        QLatin1StringView("Failed to create wl_display"),
    };
    for (const QString& message : messages) {
        for (QLatin1StringView start : unreachable) {
            if (message.startsWith(start))
                return true;
        }
    }
    return false;
}

QString startFailureMessage(const QStringList& messages, const QString& fatal, const ProgramStartRules& rules,
                            const QString& display)
{
    if (saysDisplayUnreachable(messages))
        return rules.noDisplayMessage(display);
    QString text;
    for (const QString& message : messages + QStringList{fatal}) {
        for (const QString& line : message.split(u'\n', Qt::SkipEmptyParts))
            text += line + u'\n';
    }
    return text;
}

std::unique_ptr<QApplication> startGui(int& argc, char** argv, const ProgramStartRules& rules)
{
    startMessages().rules = &rules;
    startMessages().display = describeDisplay(argc, argv);
    if (!rules.showsWindow())
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // Glyphs through FreeType, as on Linux, so that text has the same pixels.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QGuiApplication::setDesktopFileName(rules.desktopId());
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(startMessages().held, {})) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        if (rules.showsWindow() || isFailure(message.type))
            previousHandler(message.type, context, message.text);
    }
    if (!rules.showsWindow()) {
        failureHandler = previousHandler;
        qInstallMessageHandler(passOnFailures);
    }
    startMessages().rules = nullptr;
    return application;
}
