#pragma once

#include <QApplication>
#include <QWidget>

#include <memory>

// Registers the faces the program carries and makes their sans face the
// default of every widget.
void installProgramFonts();
// Gives every window the program's own look on every desktop: the Fusion
// style with its standard colours, laid out left to right, whatever the
// desktop or the -style and -reverse options ask for.
void installFixedLook();

// The program object: initialises the toolkit, creates the main window and
// runs the event loop until that window closes.
class Application {
public:
    // Answers the command line and starts Qt; ends the program where the
    // arguments ask for no window or no window can be opened.
    Application(int& argc, char** argv);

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
