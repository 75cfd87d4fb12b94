#pragma once

#include "fonts/ProgramFonts.h"
#include "toolkit/ProgramStart.h"

#include <QApplication>
#include <QWidget>

#include <memory>

// Registers the faces the program carries (or those of another folder of
// font files) and makes their sans face the default of every widget. Where a
// face is damaged or missing the program could not draw its texts: it prints
// the rules' line for that and ends with exit code 1.
void installProgramFonts(const ProgramStartRules& rules, const QString& folder = programFontFolder());
// Gives every window the program's own look on every desktop and Qt: the
// program's style and colours, laid out left to right, whatever the desktop
// or the -style and -reverse options ask for.
void installFixedLook();

// The program object: initialises the toolkit, creates the main window and
// runs the event loop until that window closes.
class Application {
public:
    // Answers --help and --version, starts Qt, which takes its own options,
    // and has the program read the arguments left; ends the program where the
    // arguments ask for no window, are refused, or Qt cannot start.
    Application(int& argc, char** argv, ProgramStartRules& rules);

    // Installs the program's fonts, its look and the components' accessibility.
    void Initialize();

    template <typename Window>
    void CreateForm(Window*& form)
    {
        form = new Window;
        mainForm_.reset(form);
    }

    // Shows the main window and processes events until it closes; returns the exit code.
    int Run();

private:
    const ProgramStartRules& rules_;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QWidget> mainForm_;
};
