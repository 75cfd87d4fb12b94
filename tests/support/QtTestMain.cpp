#include "toolkit/Accessibility.h"
#include "toolkit/Application.h"
#include "fonts/FontConfiguration.h"
#include "tests/support/TestStartRules.h"

#include <gtest/gtest.h>

#include <QApplication>

// Test main for everything that needs a QApplication: offscreen unless the
// caller chose a platform, with the program's fonts, look and accessibility.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useProgramFontConfiguration();
    QApplication application(argc, argv);
    installProgramFonts(TestStartRules());
    installFixedLook();
    installAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
