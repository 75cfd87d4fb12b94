#pragma once

#include "toolkit/ProgramStart.h"

#include <QApplication>
#include <QWidget>

#include <memory>

// Registers the faces the program carries and makes their sans face the
// default of every widget.
void installProgramFonts();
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
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QWidget> mainForm_;
};
