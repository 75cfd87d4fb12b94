/*
 * Checks that the application and its main window keep one look whatever was asked for. Style,
 * palette and direction of the application come first, then the shown window is compared with a
 * stored picture, then two of its controls are looked at. The window has to be active before the
 * picture is taken.
 */
#include "app/TForm1.h"
#include "toolkit/ProgramStyle.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>

// The test main asks for the Windows style and a mirrored layout, on the
// command line and in the environment.
TEST(FixedLook, TheWindowKeepsItsOwnStyleLeftToRightWhateverTheOptionsAsk)
{
    EXPECT_NE(dynamic_cast<const ProgramStyle*>(QApplication::style()), nullptr) << QApplication::style()->name().toStdString();
    EXPECT_TRUE(QApplication::palette() == QApplication::style()->standardPalette());
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QImage golden;
    ASSERT_TRUE(golden.load(QStringLiteral(PN_GOLDEN_DIR "/start.png")));
    // Both sides go to RGB32 because QImage's equality also looks at the format, and a grab and a
    // loaded PNG may differ in it.
    EXPECT_TRUE(form.client()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                golden.convertToFormat(QImage::Format_RGB32))
        << "the window at start is its golden picture";
    for (const QWidget* control : std::initializer_list<const QWidget*>{form.ScrollBar1, form.Button1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_NE(dynamic_cast<const ProgramStyle*>(control->style()), nullptr);
        EXPECT_EQ(control->layoutDirection(), Qt::LeftToRight) << "the scroll bar runs from - to +";
    }
}
