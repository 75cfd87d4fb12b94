#include "app/CommandLine.h"
#include "app/TForm1.h"
#include "toolkit/Application.h"

TForm1* Form1 = nullptr;

int main(int argc, char** argv)
{
    CommandLine commandLine;
    Application application(argc, argv, commandLine);
    application.Initialize();
    application.CreateForm(Form1);
    if (commandLine.fullScreen())
        Form1->setFullScreenView(true);
    return application.Run();
}
