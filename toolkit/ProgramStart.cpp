#include "toolkit/ProgramStart.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// The display Qt is asked to use, as the user named it; empty when none is named.
QString describeDisplay(const CommandLine& commandLine)
{
    if (!commandLine.displayOption.isEmpty())
        return QStringLiteral("-display ") + commandLine.displayOption;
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

// What Qt says while it starts, held back until a window can be opened;
// and what to say instead if none can.
struct StartMessages {
    std::vector<HeldMessage> held;
    QString noWindow;
};

StartMessages& startMessages()
{
    static StartMessages messages;
    return messages;
}

// Qt ends its start with a fatal message when no platform plugin can open
// a display.
void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        print(startMessages().noWindow, stderr);
        std::_Exit(1);
    }
    startMessages().held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

CommandLine answerCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = readCommandLine(arguments, terminalLanguage());
    if (commandLine.exitCode) {
        print(commandLine.standardOutput, stdout);
        print(commandLine.standardError, stderr);
        std::exit(*commandLine.exitCode);
    }
    return commandLine;
}

void keepSessionBusFromStarting()
{
#ifndef Q_OS_WIN
    // An address of no known transport: D-Bus fails to connect at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBusSocketExists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

std::unique_ptr<QApplication> startGui(int& argc, char** argv, const CommandLine& commandLine)
{
    startMessages().noWindow = noWindowMessage(terminalLanguage(), describeDisplay(commandLine));
#ifdef Q_OS_WIN
    // Glyphs through FreeType, as on Linux, so that text has the same pixels.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QGuiApplication::setDesktopFileName(QStringLiteral(PN_APP_ID));
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(startMessages().held, {})) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        previousHandler(message.type, context, message.text);
    }
    return application;
}
