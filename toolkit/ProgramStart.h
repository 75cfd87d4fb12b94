#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The steps of the program's start up to a running Qt, in their order.

// What the program prints on its terminal instead of opening its window, and
// the exit code it then ends with.
struct TerminalAnswer {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// Prints the answer and ends the program: the one place where the program
// speaks before its window opens.
[[noreturn]] void answerAndExit(const TerminalAnswer& answer);

// What the program itself says and is called while it starts. The toolkit
// knows none of its texts or options: the program gives them here.
class ProgramStartRules {
public:
    virtual ~ProgramStartRules() = default;
    // The id under which the desktop knows the program.
    virtual QString desktopId() const = 0;
    // Reads all the arguments (the program's name first) before Qt starts,
    // whether or not a display runs: settles what the program's texts need,
    // and answers --help and --version.
    virtual std::optional<TerminalAnswer> answerBeforeQt(const QStringList& arguments) = 0;
    // Reads the arguments Qt left after taking its own options (the
    // program's name first), and refuses any the program does not know.
    virtual std::optional<TerminalAnswer> readWhatQtLeft(const QStringList& arguments) = 0;
    // Whether the arguments read before Qt started ask for the window on a
    // display. Without, Qt starts on its offscreen platform, which needs
    // none, whatever the environment names.
    virtual bool showsWindow() const { return true; }
    // The lines printed when no display can be reached. `display` names the
    // display that was asked for (such as "DISPLAY=:1"), or is empty when
    // none is named.
    virtual QString noDisplayMessage(const QString& display) const = 0;
    // The line printed when the program's fonts cannot be installed: a face
    // file is damaged or a family missing, as registerProgramFonts names them.
    virtual QString brokenFontsMessage(const QStringList& problems) const = 0;
};

// Where no D-Bus session bus runs, keeps Qt from starting one when it first
// asks for the bus: D-Bus would run dbus-launch in a new process. A running
// bus is left alone: the environment names it, or its socket lies in the
// user's runtime folder.
void keepSessionBusFromStarting();

// Where the locale in effect is the C locale (C, POSIX, or a locale the
// machine lacks, in whose place C stays), has Qt start in its UTF-8 form,
// C.UTF-8, which Qt needs and would switch to itself, only with four lines of
// warning on the terminal. The user's language and formats stay as Qt read
// them before the switch (QLocale::system()).
void useUtf8InPlaceOfTheCLocale();

// Whether what Qt said before its start failed shows that the display could
// not be reached: the X or Wayland connection was refused or is missing.
// Any other failure (an unknown platform, a plugin or library missing) is
// another cause.
bool saysDisplayUnreachable(const QStringList& messages);

// What the program prints when Qt cannot start: the rules' no-display lines
// when the display could not be reached, else Qt's own messages (warnings
// and the fatal one), without blank lines.
QString startFailureMessage(const QStringList& messages, const QString& fatal, const ProgramStartRules& rules,
                            const QString& display);

// Starts Qt's GUI under the program's desktop id, offscreen where the rules
// show no window; Qt takes its own options out of argc and argv. Where Qt cannot start, prints startFailureMessage
// instead of Qt's abort and ends the program with exit code 1.
std::unique_ptr<QApplication> startGui(int& argc, char** argv, const ProgramStartRules& rules);
