/*
 * Checks that moving the scroll bar in one change leaves the window as the single steps in between
 * would. A scenario is a list of acts, which play() runs in a fresh window, once stepping and once
 * jumping, taking a Snapshot after each act; expectSame then compares the two runs act by act. The
 * remaining tests press keys or write a position directly and compare with fixed numbers or an
 * earlier grab. The acts build on one another, so a scenario forms the junction before it moves
 * the bar or ticks.
 */
#include "model/Bias.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QAccessible>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// One thing the student does.
struct Act {
    // The meaning of value depends on kind: the target position for MoveTo, the number of ticks
    // for Ticks. Form and Stop leave it at 0 and do not read it.
    enum Kind { Form, MoveTo, Ticks, Stop } kind;
    int value = 0;
};
constexpr Act formJunction{Act::Form};
constexpr Act stop{Act::Stop};
constexpr Act to(int position)
{
    return {Act::MoveTo, position};
}
constexpr Act ticks(int count)
{
    return {Act::Ticks, count};
}

// How a move to another position is made in one change.
enum class Jump {
    Keys,          // Home or End on the scroll bar
    Write,         // a write of the position
    Accessibility  // the value set through the accessibility interface
};

// Makes the whole move as one change of the bar. The ASSERT macros here leave only this function;
// the test that called it goes on with a recorded failure.
void jumpTo(TForm1& form, Jump jump, int target)
{
    ScrollBar& bar = *form.ScrollBar1;
    switch (jump) {
    case Jump::Keys:
        // Home and End reach just the two ends, so a scenario played with Keys may move only to
        // the minimum or maximum.
        ASSERT_TRUE(target == bar.minimum() || target == bar.maximum()) << "no key jumps to " << target;
        QTest::keyClick(&bar, target == bar.minimum() ? Qt::Key_Home : Qt::Key_End);
        break;
    case Jump::Write:
        bar.setPosition(target);
        break;
    case Jump::Accessibility:
        // The accessible value is in volts, so the position is scaled down first. The cast to
        // double keeps the fraction: position 5 becomes 0.5, which an integer division would turn
        // into 0.
        QAccessible::queryAccessibleInterface(&bar)->valueInterface()->setCurrentValue(double(target) / PositionsPerVolt);
        break;
    }
    // Confirms the arrival for all three ways, including the conversion from volts back to a
    // position.
    ASSERT_EQ(bar.position(), target);
}

struct PictureState {
    std::string name;
    int left;
    int top;
    bool visible;
    // The pictures of two snapshots are compared as whole vectors, so the name, place and
    // visibility of each entry count, and so does the order of the entries.
    friend bool operator==(const PictureState&, const PictureState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PictureState& p)
    {
        return out << p.name << " at (" << p.left << ", " << p.top << ")" << (p.visible ? "" : " hidden");
    }
};

// What the student sees, and what the next change or tick starts from.
struct Snapshot {
    std::vector<PictureState> pictures;
    std::string readOut;
    bool timer1Enabled;
    int timer1Interval;
    int bandLevel;
    int previousLevel;
    int flowPhase;
    QImage window;
};

Snapshot snapshotOf(const TForm1& form)
{
    // The initialisers follow the order of the members in Snapshot. The picture list starts empty
    // and is filled by the loop below.
    Snapshot snapshot{{},
                      form.Label1->caption().toStdString(),
                      form.Timer1->enabled(),
                      form.Timer1->interval(),
                      form.State.BandLevel,
                      form.State.PreviousLevel,
                      form.State.FlowPhase,
                      form.client()->grab().toImage()};
    for (const QWidget* component : form.findChildren<QWidget*>()) {
        if (const auto* picture = dynamic_cast<const Picture*>(component))
            snapshot.pictures.push_back(
                {picture->objectName().toStdString(), picture->left(), picture->top(), picture->visible()});
    }
    return snapshot;
}

// Succeeds when two grabs are the same pixels; otherwise says how many differ and where.
testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected)
{
    // Different sizes are ruled out first, because the loops use the bounds of actual to read
    // expected as well.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the grabs differ in size";
    int differing = 0;
    // Starts as a null rectangle, which takes on the first differing pixel when united with it and
    // then grows to enclose the others. Differences at (3, 5) and (10, 7) are reported as 2 pixels
    // within (3, 5) 8 x 3.
    QRect where;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ within (" << where.x() << ", " << where.y()
                                       << ") " << where.width() << " x " << where.height();
}

void expectSame(const Snapshot& jumped, const Snapshot& stepped)
{
    // Without this count, two snapshots that had found no pictures at all would compare as equal.
    ASSERT_EQ(stepped.pictures.size(), 70u) << "every picture of the window";
    EXPECT_EQ(jumped.pictures, stepped.pictures);
    EXPECT_EQ(jumped.readOut, stepped.readOut);
    EXPECT_EQ(jumped.timer1Enabled, stepped.timer1Enabled);
    EXPECT_EQ(jumped.timer1Interval, stepped.timer1Interval);
    EXPECT_EQ(jumped.bandLevel, stepped.bandLevel);
    EXPECT_EQ(jumped.previousLevel, stepped.previousLevel);
    EXPECT_EQ(jumped.flowPhase, stepped.flowPhase);
    EXPECT_TRUE(SamePixels(jumped.window, stepped.window));
}

// The Lefts of the carriers at the depletion edges, from the junction outward:
// electrons Image1, Image2, Image3 and holes Image12, Image13, Image11.
std::vector<int> edgeLefts(const TForm1& form)
{
    return {form.Image1->left(),  form.Image2->left(),  form.Image3->left(),
            form.Image12->left(), form.Image13->left(), form.Image11->left()};
}

// Where thirty single steps from the formation down to -3.0 V leave them.
const std::vector<int> edgeLeftsAtMinus30 = {496, 516, 536, 327, 307, 287};

class BiasJumpTest : public WindowTest {
protected:
    // Plays the acts in a fresh window, each move either in one change or
    // one arrow key at a time, and notes the window after every act.
    std::vector<Snapshot> play(const std::vector<Act>& acts, std::optional<Jump> jump)
    {
        // The old window is destroyed before the new one is built, so the two never exist together
        // and no state of an earlier run carries over.
        form.reset();
        form = std::make_unique<TForm1>();
        form->show();
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns a vector.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        std::vector<Snapshot> snapshots;
        for (const Act& act : acts) {
            switch (act.kind) {
            case Act::Form:
                FormJunction(*form);
                break;
            case Act::MoveTo:
                // An empty jump selects the stepping run, which serves as the reference; otherwise
                // the given way of jumping is used for every move of the scenario.
                if (jump)
                    jumpTo(*form, *jump, act.value);
                else
                    StepScrollBarTo(*form, act.value);
                break;
            case Act::Ticks:
                TickCurrent(*form, act.value);
                break;
            case Act::Stop:
                ClickButton1(*form);
                break;
            }
            // Taken after every act and not just at the end, so a difference shows up at the act
            // that caused it, even if a later act would cover it up.
            snapshots.push_back(snapshotOf(*form));
        }
        return snapshots;
    }

    void pressOnTheBar(Qt::Key key) { QTest::keyClick(form->ScrollBar1, key); }
};

TEST_F(BiasJumpTest, AJumpEndsWhereTheSingleStepsItSpansEnd)
{
    struct Row {
        const char* name;
        Jump jump;
        std::vector<Act> acts;
    };
    // The Keys rows move only to -30 and 8, the ends jumpTo can reach with a key. The others also
    // stop in between, cross zero in both directions, or let the current tick between moves, so
    // that a jump starts from carriers that have already moved.
    const Row rows[] = {
        {"FormedHome", Jump::Keys, {formJunction, to(-30)}},
        {"FormedEndHome", Jump::Keys, {formJunction, to(8), to(-30)}},
        {"CurrentForThreeSecondsThenHome", Jump::Keys, {formJunction, to(8), ticks(43), to(-30)}},
        {"HomeInASecondRunAfterMinus30", Jump::Keys, {formJunction, to(-30), stop, formJunction, to(-30)}},
        {"From8To4", Jump::Write, {formJunction, to(8), ticks(9), to(4)}},
        {"From7To5", Jump::Accessibility, {formJunction, to(7), ticks(20), to(5)}},
        {"FromMinus30To8AndBack", Jump::Write, {formJunction, to(-30), to(8), to(-30)}},
        {"AcrossZeroBothWays", Jump::Accessibility, {formJunction, to(-12), to(3), to(-5)}},
        {"Within0To8", Jump::Write, {formJunction, to(2), to(8), ticks(5), to(7), ticks(5), to(0)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The two runs follow each other through the same form member. The snapshots hold their
        // own copies of names, numbers and pixels, so the first set outlives its window.
        const std::vector<Snapshot> stepped = play(row.acts, std::nullopt);
        const std::vector<Snapshot> jumped = play(row.acts, row.jump);
        ASSERT_EQ(jumped.size(), stepped.size());
        for (std::size_t i = 0; i < jumped.size(); ++i) {
            SCOPED_TRACE("after act " + std::to_string(i + 1));
            expectSame(jumped[i], stepped[i]);
        }
    }
}

// Uses a fixed expectation in place of a stepped run, so it would also notice an error that
// stepping and jumping have in common.
TEST_F(BiasJumpTest, HomeAfterTheFormationPutsTheEdgeCarriersWhereThirtyStepsDo)
{
    FormJunction(*form);
    pressOnTheBar(Qt::Key_Home);
    EXPECT_EQ(edgeLefts(*form), edgeLeftsAtMinus30);
}

TEST_F(BiasJumpTest, HomeAfterTheCurrentShowsEveryCarrierOutsideTheStrip)
{
    FormJunction(*form);
    pressOnTheBar(Qt::Key_End);
    // The ticks let the current move the carriers first, so the jump home has to bring back more
    // than the carriers at the strip's edges.
    TickCurrent(*form, 43);
    pressOnTheBar(Qt::Key_Home);

    EXPECT_EQ(edgeLefts(*form), edgeLeftsAtMinus30);
    // At -3.0 V the strip spans x 340 .. 492; a carrier's picture is 12 pixels wide.
    for (int i = 1; i <= 20; ++i) {
        const Picture* carrier = form->Carriers[i];
        // Carriers 10 and 20 are expected to be hidden; the other eighteen must be shown again.
        EXPECT_EQ(carrier->visible(), i != 10 && i != 20) << "Carriers[" << i << "]";
        if (carrier->visible()) {
            // A carrier covers left to left + 11. On the P side 328 is the last Left that passes,
            // since it ends at column 339; on the other side 493 is the first. The edge carriers
            // at 327 and 496 both pass.
            EXPECT_TRUE(carrier->left() + 11 < 340 || carrier->left() > 492)
                << "Carriers[" << i << "] at " << carrier->left();
        }
    }
}

TEST_F(BiasJumpTest, HomeInASecondRunAfterMinus30ShowsWhatItShowedInTheFirst)
{
    FormJunction(*form);
    pressOnTheBar(Qt::Key_Home);
    // Grabbed before the stop and the second formation, since the same window is used for both
    // runs.
    const QImage firstRun = grabClient();
    ClickButton1(*form);
    FormJunction(*form);
    pressOnTheBar(Qt::Key_Home);
    EXPECT_EQ(edgeLefts(*form), edgeLeftsAtMinus30);
    // Comparing the pixels also covers the pictures beyond the six edge carriers that are checked
    // by number.
    EXPECT_TRUE(SamePixels(grabClient(), firstRun));
}

TEST_F(BiasJumpTest, AJumpFrom8To4PassesSixAndPutsTheCarriersBack)
{
    FormJunction(*form);
    pressOnTheBar(Qt::Key_End);
    TickCurrent(*form, 9);
    // Makes sure that the current has hidden Image2. If it were still visible, the visibility
    // check at the end could not show that the jump brings it back.
    ASSERT_FALSE(form->Image2->visible());
    form->ScrollBar1->setPosition(4);

    EXPECT_FALSE(form->Timer1->enabled());
    for (Picture* strip : {form->Image58, form->Image65, form->Image67, form->Image68, form->Image70, form->Image57})
        EXPECT_FALSE(strip->visible()) << strip->objectName().toStdString();
    // Only the carriers at the strip's edges have moved on from 6, at 5 and 4.
    for (int i = 1; i <= 20; ++i) {
        const Picture* carrier = form->Carriers[i];
        // Indices 1 and 12 are left out of the place check only; their visibility is still checked
        // below.
        if (i != 1 && i != 12) {
            EXPECT_EQ(carrier->left(), form->State.HomeLeft[i]) << "Carriers[" << i << "]";
        }
        EXPECT_EQ(carrier->visible(), i != 10 && i != 20) << "Carriers[" << i << "]";
    }
}

} // namespace
