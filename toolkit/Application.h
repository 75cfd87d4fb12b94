#pragma once

#include "toolkit/ProgramStart.h"

#include <QApplication>
#include <QWidget>

#include <memory>

// Maps the face names of the stored layout to the fonts the program installs.
void installFontSubstitutes();
// Gives every window the program's own look on every desktop: the Fusion
// style with its standard colours, laid out left to right, whatever the
// desktop or the -style and -reverse options ask for.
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
