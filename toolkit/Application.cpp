#include "toolkit/Application.h"

#include "toolkit/ProgramStart.h"

#include <QFont>
#include <QStringList>
#include <QStyle>

void installFontSubstitutes()
{
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif"});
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
    application_ = startGui(argc, argv, commandLine);
}

void Application::Initialize()
{
    installFontSubstitutes();
    installFixedLook();
}

int Application::Run()
{
    mainForm_->show();
    return QApplication::exec();
}
