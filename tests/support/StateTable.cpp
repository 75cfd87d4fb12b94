/*
 * Drives the window through its four states and checks after every action that all the visible and
 * internal marks fit the expected state. IsInState is the centre: the click, tick and scroll bar
 * helpers each perform one kind of step and then call it. A test normally begins with
 * FormJunction, because the scroll bar is enabled only once the junction has formed, and the
 * current ticks need a position above 6.
 */
#include "tests/support/StateTable.h"

#include "app/TForm1.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QTest>

#include <cstdlib>
#include <sstream>

namespace {

const char* nameOf(WindowState state)
{
    switch (state) {
    case WindowState::NotStarted:
        return "not started";
    case WindowState::Forming:
        return "forming";
    case WindowState::Biased:
        return "biased";
    case WindowState::Conducting:
        return "conducting";
    }
    return "?";
}

// Applies only once the junction has formed. The current runs from position 7, which is 0.7 V, so
// 6 is still Biased.
WindowState stateOfPosition(int position)
{
    return position > 6 ? WindowState::Conducting : WindowState::Biased;
}

// Collects the marks of a state that the window does not show.
class Mismatches {
public:
    // Makes bool marks read as true and false in the report instead of 1 and 0.
    Mismatches() { text_ << std::boolalpha; }

    template <typename Value>
    void expect(const char* what, const Value& actual, const Value& wanted)
    {
        // Written with == alone, so that a type needs no != of its own.
        if (!(actual == wanted))
            text_ << "\n  " << what << " is " << actual << ", should be " << wanted;
    }
    // Both limits belong to the allowed range.
    void expectWithin(const char* what, int actual, int lowest, int highest)
    {
        if (actual < lowest || actual > highest)
            text_ << "\n  " << what << " is " << actual << ", should be " << lowest << " .. " << highest;
    }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

} // namespace

// Checks first the marks that every state has, then those of the given state, and collects all
// mismatches before it reports. The state is the caller's expectation; it is not derived from the
// window.
testing::AssertionResult IsInState(const TForm1& form, WindowState state)
{
    const bool started = state != WindowState::NotStarted;
    const int position = form.ScrollBar1->position();
    Mismatches marks;

    marks.expect("Started", form.State.Started, started ? 1 : 0);
    marks.expect("Button1 caption", form.Button1->caption().toStdString(), std::string(started ? "STOP" : "START"));
    marks.expect("Timer2 enabled", form.Timer2->enabled(), state == WindowState::Forming);
    marks.expect("Timer2 interval", form.Timer2->interval(), 300);
    // The bar is locked until the formation ends, which is why the first two states below require
    // position 0.
    marks.expect("ScrollBar1 enabled", form.ScrollBar1->isEnabled(),
                 state == WindowState::Biased || state == WindowState::Conducting);
    marks.expect("Timer1 enabled", form.Timer1->enabled(), state == WindowState::Conducting);

    switch (state) {
    case WindowState::NotStarted:
        marks.expect("ScrollBar1 position", position, 0);
        marks.expect("BandLevel", form.State.BandLevel, 7);
        break;
    case WindowState::Forming:
        marks.expect("ScrollBar1 position", position, 0);
        // The level counts down from 7. At 0 the formation is over and the window must count as
        // Biased, so 0 is outside this range.
        marks.expectWithin("BandLevel", form.State.BandLevel, 1, 7);
        break;
    case WindowState::Biased:
        marks.expectWithin("ScrollBar1 position", position, -30, 6);
        // With a junction formed, the band level follows the scroll bar. This also holds right
        // after the last formation tick, when both are 0.
        marks.expect("BandLevel", form.State.BandLevel, position);
        break;
    case WindowState::Conducting:
        marks.expectWithin("ScrollBar1 position", position, 7, 8);
        // The timer runs faster at 0.8 V: 70 ms at position 8 against 120 ms at 7.
        marks.expect("Timer1 interval", form.Timer1->interval(), position == 8 ? 70 : 120);
        marks.expect("BandLevel", form.State.BandLevel, position);
        break;
    }

    const std::string text = marks.text();
    if (text.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window is not " << nameOf(state) << ":" << text;
}

void ClickButton1(TForm1& form)
{
    // Read before the click, because the click changes the caption. START must lead to Forming and
    // STOP to NotStarted, whichever state the window was in.
    const bool starting = form.Button1->caption() == "START";
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(IsInState(form, starting ? WindowState::Forming : WindowState::NotStarted))
        << "after a click on " << (starting ? "START" : "STOP");
}

// Calls the timer's handler directly, so no test waits for the 300 ms interval. Each tick must
// lower the level by exactly one, and the tick that reaches 0 must end the formation.
void TickFormation(TForm1& form, int ticks)
{
    for (int tick = 1; tick <= ticks; ++tick) {
        const int level = form.State.BandLevel - 1;
        form.Timer2Timer();
        EXPECT_EQ(form.State.BandLevel, level) << "after formation tick " << tick << " of " << ticks;
        EXPECT_TRUE(IsInState(form, level > 0 ? WindowState::Forming : WindowState::Biased))
            << "after formation tick " << tick << " of " << ticks;
    }
}

// Needs a window that is not started, since otherwise the click would mean STOP. Seven ticks take
// the level from 7 to 0.
void FormJunction(TForm1& form)
{
    ClickButton1(form);
    TickFormation(form, 7);
}

void StepScrollBarTo(TForm1& form, int target)
{
    while (form.ScrollBar1->position() != target) {
        const int from = form.ScrollBar1->position();
        QTest::keyClick(form.ScrollBar1, from < target ? Qt::Key_Right : Qt::Key_Left);
        const int to = form.ScrollBar1->position();
        // Stops the loop when a key has no effect, as with a disabled bar or a target beyond its
        // end; otherwise the loop would not finish. It leaves only this function, so the calling
        // test goes on.
        ASSERT_EQ(std::abs(to - from), 1) << "an arrow key from " << from << " towards " << target;
        EXPECT_TRUE(IsInState(form, stateOfPosition(to))) << "after a step from " << from << " to " << to;
    }
}

void JumpScrollBarTo(TForm1& form, int target)
{
    const int from = form.ScrollBar1->position();
    // Changes the position in one go, so the window may pass from Biased to Conducting or back
    // without the steps between. The assertion after it fails if the bar did not take the target
    // as given.
    form.ScrollBar1->setPosition(target);
    ASSERT_EQ(form.ScrollBar1->position(), target);
    EXPECT_TRUE(IsInState(form, stateOfPosition(target))) << "after a change from " << from << " to " << target;
}

// Calls the handler directly, as TickFormation does. The window must already be Conducting, and no
// number of ticks may take it out of that state.
void TickCurrent(TForm1& form, int ticks)
{
    for (int tick = 1; tick <= ticks; ++tick) {
        form.Timer1Timer();
        EXPECT_TRUE(IsInState(form, WindowState::Conducting)) << "after current tick " << tick << " of " << ticks;
    }
}
