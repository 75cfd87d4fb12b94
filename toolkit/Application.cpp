#include "toolkit/Application.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes()
{
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif"});
}

Application::Application(int& argc, char** argv)
    : application_(argc, argv)
{
}

void Application::Initialize()
{
    installFontSubstitutes();
}

int Application::Run()
{
    mainForm_->show();
    return QApplication::exec();
}
