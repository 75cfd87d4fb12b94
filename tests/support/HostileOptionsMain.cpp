#include "app/CommandLine.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

// Test main that starts the program object as a user could from a shell:
// with Qt's options for another widget style and a mirrored layout, and
// another style asked for by the environment. The test's own arguments go
// to the test framework only.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    char style[] = "-style";
    char windows[] = "Windows";
    char reverse[] = "-reverse";
    char* options[] = {argv[0], style, windows, reverse, nullptr};
    int optionCount = 4;
    CommandLine commandLine;
    Application application(optionCount, options, commandLine);
    application.Initialize();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
