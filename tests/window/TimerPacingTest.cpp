/*
 * Measures how fast the formation and the current run when the window's own timers drive them. The
 * tests never call a tick for what they time: they poll State, where BandLevel falls during the
 * formation and FlowPhase goes round from 0 to 7 with the current.
 */
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// These tests let the event loop run the timers, with generous bounds.
class TimerPacingTest : public WindowTest {
protected:
    // Forward-current ticks counted by the phase they advance, over a bounded wait.
    int currentTicksWithin(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        int phase = form->State.FlowPhase;
        while (clock.elapsed() < milliseconds) {
            QTest::qWait(5);
            // The phase wraps after 7, so a step from 6 to 1 counts as (1 - 6 + 8) % 8 = 3 ticks.
            // Eight ticks between two looks would count as none, hence the short wait.
            ticks += (form->State.FlowPhase - phase + 8) % 8;
            phase = form->State.FlowPhase;
        }
        return ticks;
    }
};

TEST_F(TimerPacingTest, FormationRunsItsSevenTicksInAboutTwoSeconds)
{
    QElapsedTimer clock;
    clock.start();
    ClickButton1(*form);

    int ticks = 0;
    int level = form->State.BandLevel;
    const bool finished = QTest::qWaitFor(
        [&] {
            if (form->State.BandLevel != level) {
                // Adding the drop counts two ticks even if both fell between two looks.
                ticks += level - form->State.BandLevel;
                level = form->State.BandLevel;
                EXPECT_TRUE(IsInState(*form, level > 0 ? WindowState::Forming : WindowState::Biased))
                    << "at band level " << level;
            }
            return form->ScrollBar1->isEnabled();
        },
        5000);
    const qint64 elapsed = clock.elapsed();

    ASSERT_TRUE(finished) << "the formation did not end within 5 s";
    EXPECT_GT(elapsed, 1500);
    EXPECT_EQ(ticks, 7);

    // Waiting on shows that no further tick follows the seventh.
    QTest::qWait(700);
    EXPECT_TRUE(IsInState(*form, WindowState::Biased));
    EXPECT_EQ(form->State.BandLevel, 0);
    EXPECT_EQ(form->Image1->left(), 436);
}

TEST_F(TimerPacingTest, CurrentFlowsFasterAt08)
{
    FormJunction(*form);
    StepScrollBarTo(*form, 7);
    // Both voltages get the same 840 ms, so the counts compare directly.
    const int ticksAt07 = currentTicksWithin(840);
    EXPECT_TRUE(IsInState(*form, WindowState::Conducting));

    StepScrollBarTo(*form, 8);
    const int ticksAt08 = currentTicksWithin(840);
    EXPECT_TRUE(IsInState(*form, WindowState::Conducting));

    EXPECT_GE(ticksAt07, 3);
    EXPECT_GT(ticksAt08, ticksAt07);
}

} // namespace
