/*
 * Builds the main form from the command line, then either writes one requested picture and ends,
 * or sets up the window and its starting state and hands over to Run.
 */
#include "app/CommandLine.h"
#include "app/PictureOfState.h"
#include "app/TForm1.h"
#include "toolkit/Application.h"

#include <QGuiApplication>

#ifdef Q_OS_WASM
#include "app/BrowserPage.h"
#endif

TForm1* Form1 = nullptr;

int main(int argc, char** argv)
{
    CommandLine commandLine;
    Application application(argc, argv, commandLine);
    application.Initialize();
    application.CreateForm(Form1);
    // A picture request ends the program before Run; an empty failure text means the picture was
    // written.
    if (const auto& request = commandLine.pictureRequest()) {
        const QString failure = WritePictureOfState(*Form1, *request);
        if (!failure.isEmpty())
            answerAndExit(CommandLine::pictureNotWritten(request->file, failure));
        return 0;
    }
#ifdef Q_OS_WASM
    showAsBrowserPage(*Form1);
#else
    if (const std::optional<int> screen = commandLine.screen())
        Form1->moveToScreen(QGuiApplication::screens().at(*screen));
    // Follows the move, so that the screen is already chosen.
    if (commandLine.fullScreen())
        Form1->setFullScreenView(true);
#endif
    // The state the options (the page's address) name, reached before the
    // clocks run: they start from there.
    if (const auto& state = commandLine.windowState()) {
        // Holds both timers, which leading to the state may enable; without the release they would
        // stay still.
        Form1->holdClocks();
        LeadToState(*Form1, *state);
        Form1->releaseClocks();
    }
    return application.Run();
}
