#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language of what the program prints on its terminal.
enum class TerminalLanguage { English, Czech };

// Czech when the locale of messages (LC_ALL, else LC_MESSAGES, else LANG)
// is Czech; English otherwise.
TerminalLanguage terminalLanguage();

// What the arguments ask of the program before Qt starts.
struct CommandLine {
    // Set when the arguments are answered without a window: the program
    // prints the two texts and ends with this code.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    // The X display named with -display, if any.
    QString displayOption;
};

// Reads the arguments that follow the program's name. --help (-h, -?) prints
// the usage and --version (-v) the version, as QCommandLineParser does: the
// version wins over the usage, a refused argument over both. Qt's own
// documented options are left for Qt; any other argument is refused with
// exit code 2 and one line that names it.
CommandLine readCommandLine(const QStringList& arguments, TerminalLanguage language);

// The two lines printed when no window can be opened. `display` names the
// display that could not be reached (such as "DISPLAY=:1"), or is empty when
// none is set.
QString noWindowMessage(TerminalLanguage language, const QString& display);
