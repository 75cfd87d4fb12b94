// The conditions under which tests/CMakeLists.txt runs the golden pictures a
// second and a third time: a user's font configuration and the desktop's
// font settings. Each test holds where its condition is set, and is skipped
// in every other run.
#include "fonts/ProgramFonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>

namespace {

// A text in a font as a widget draws it, where Qt takes the desktop's
// subpixel order into account.
QImage textIn(const QFont& font)
{
    QLabel label(QString::fromUtf8("Vnější napětí: -3,0 V"));
    label.setFont(font);
    label.resize(200, 30);
    return label.grab().toImage();
}

} // namespace

TEST(UserFontConfiguration, PutsDejaVuBeforeTheClassicFaces)
{
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        GTEST_SKIP() << "no font configuration of a user's own";
    for (const char* family : {"Times New Roman", "Arial", "MS Sans Serif"}) {
        SCOPED_TRACE(family);
        EXPECT_TRUE(QFontInfo(QFont(QString::fromLatin1(family))).family().startsWith("DejaVu"));
    }
}

TEST(DesktopFontSettings, ChangeTheTextOfAFontThatLeavesThemOpen)
{
    if (!qEnvironmentVariableIsSet("PN_DESKTOP_RENDERING_CHANGED"))
        GTEST_SKIP() << "the desktop asks for no rendering of its own";
    // The program's sans face with the rendering options left to the desktop
    // draws otherwise than the program's font, which fixes them.
    QFont open(QStringLiteral("PN Sans"));
    open.setPixelSize(13);
    open.setHintingPreference(QFont::PreferDefaultHinting);
    open.setStyleStrategy(QFont::PreferDefault);
    QFont fixed = programFont(ProgramFace::Sans);
    fixed.setPixelSize(13);
    EXPECT_FALSE(textIn(open) == textIn(fixed));
}
