#include "toolkit/Application.h"

#include "fonts/ProgramFonts.h"
#include "toolkit/FontConfiguration.h"
#include "toolkit/ProgramStart.h"

#include <QStyle>

void installProgramFonts()
{
    registerProgramFonts();
    QApplication::setFont(programFont(ProgramFace::Sans));
}

void installFixedLook()
{
    const QStyle* style = QApplication::setStyle("Fusion");
    QApplication::setPalette(style->standardPalette());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

Application::Application(int& argc, char** argv)
{
    const CommandLine commandLine = answerCommandLine(argc, argv);
    keepSessionBusFromStarting();
    useProgramFontConfiguration();
    application_ = startGui(argc, argv, commandLine);
}

void Application::Initialize()
{
    installProgramFonts();
    installFixedLook();
}

int Application::Run()
{
    mainForm_->show();
    return QApplication::exec();
}
