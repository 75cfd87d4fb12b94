/*
 * Checks the applied-voltage read-out: its place and extent in both languages, and its wording in
 * English. The two fit tests share one helper and differ in their fixture, which decides the
 * language of the window. The helper forms the junction itself, so it takes a window that has not
 * been started.
 */
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QRect>

namespace {

// The read-out of every voltage lies inside the control panel's bevel, clear of the button, the
// scroll bar and the polarity marks, where the window puts it: measured with the program's fonts.
void expectReadOutFitsEveryVoltage(TForm1& form)
{
    constexpr int Bevel = 3;
    const QRect inside = form.Panel2->rect().adjusted(Bevel, Bevel, -Bevel, -Bevel);
    FormJunction(form);
    // Positions count tenths of a volt, so the loop runs from -3.0 V to +0.8 V.
    for (int position = -30; position <= 8; ++position) {
        JumpScrollBarTo(form, position);
        // Geometry counts from the parent's corner, so it compares directly with Panel2's rect()
        // and with the neighbours. It is read after the jump, when the caption is the new one.
        const QRect readOut = form.Label1->geometry();
        const std::string text = form.Label1->caption().toStdString();
        EXPECT_EQ(readOut.topLeft(), QPoint(28, 69)) << text;
        EXPECT_TRUE(inside.contains(readOut)) << text << " reaches x " << readOut.right();
        // The casts give the braced list a single element type, without which the loop does not
        // compile.
        for (QWidget* neighbour : {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.ScrollBar1),
                                   static_cast<QWidget*>(form.Label4), static_cast<QWidget*>(form.Label5)})
            EXPECT_FALSE(readOut.intersects(neighbour->geometry()))
                << text << " covers " << neighbour->objectName().toStdString();
    }
}

} // namespace

TEST_F(WindowTest, CzechReadOutFitsTheControlPanel)
{
    expectReadOutFitsEveryVoltage(*form);
}

TEST_F(EnglishWindowTest, EnglishReadOutFitsTheControlPanel)
{
    expectReadOutFitsEveryVoltage(*form);
}

TEST_F(EnglishWindowTest, CaptionAndReadOutAreEnglish)
{
    EXPECT_EQ(form->windowTitle(), "P-N junction");
    EXPECT_EQ(form->Label1->caption(), "Applied bias:  0.0 V");
    FormJunction(*form);
    StepScrollBarTo(*form, -15);
    EXPECT_EQ(form->Label1->caption(), "Applied bias: -1.5 V");
    ClickButton1(*form);
    EXPECT_EQ(form->Label1->caption(), "Applied bias:  0.0 V") << "STOP writes the English read-out";
    EXPECT_EQ(form->Button1->caption(), "START");
}
