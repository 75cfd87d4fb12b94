// The desktop's font settings under which golden_under_desktop_settings.sh
// runs the golden pictures: the test holds where the script sets them, and
// is skipped in every other run.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

// Qt has read the X server's Xft settings the script names, so the golden
// pictures of the same run were drawn with them in reach.
TEST(DesktopFontSettings, ReachQt)
{
    const QByteArray names = qgetenv("PN_XFT_SETTINGS_SET");
    if (names.isEmpty())
        GTEST_SKIP() << "the desktop sets no font settings";
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    for (const QByteArray& name : names.split(' ')) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(native->nativeResourceForScreen(name, QGuiApplication::primaryScreen()), nullptr);
    }
}
