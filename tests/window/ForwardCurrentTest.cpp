/*
 * Steps the window through forward current and compares pictures with positions and ticks worked
 * out in advance. Each test forms the junction, moves the scroll bar, whose positions are tenths
 * of a volt, and then advances the current tick by tick. Two things move on their own: the
 * carriers, which start from their places at 0.6 V, and the current strips, which follow
 * State.FlowPhase. The tests pin down which of the two survives a stop or a change of voltage.
 */
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Picture.h"

#include <array>
#include <optional>

namespace {

// Position 7 must be reached through 6: the ticks expected below count from the carriers' places
// at 0.6 V, not from those at the end of the formation.
class ForwardCurrentTest : public WindowTest {
protected:
    // The formation, then up one position per change through 0.6 V, which
    // puts every electron and hole at its equilibrium place, to 0.7 V.
    void conductFromEquilibrium()
    {
        FormJunction(*form);
        StepScrollBarTo(*form, 7);
    }
};

// A picture that appears or vanishes at a tick, and where it stands then.
struct Appearance {
    int tick;
    Picture* TForm1::*picture;
    bool shown;
    int left;
};
// Carriers move 4 pixels a tick, electrons left and holes right: Image2 goes from 464 to 464 - 9 *
// 4 = 428. An electron and a hole vanish at the same tick, such as Image2 with Image12 at tick 9.
// Hidden carriers keep moving, so Image12 comes back at tick 16 at Left 20.
constexpr Appearance appearances[] = {
    {7, &TForm1::Image20, true, 20},   {9, &TForm1::Image2, false, 428},  {9, &TForm1::Image12, false, 436},
    {10, &TForm1::Image10, true, 800}, {15, &TForm1::Image1, false, 366}, {15, &TForm1::Image11, false, 370},
    {16, &TForm1::Image12, true, 20},  {17, &TForm1::Image1, true, 800},  {20, &TForm1::Image3, false, 432},
    {20, &TForm1::Image13, false, 438},
};

TEST_F(ForwardCurrentTest, ElectronsAndHolesAppearAndVanishAtTheirTicks)
{
    conductFromEquilibrium();
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(form->Carriers[i]->visible(), i != 10 && i != 20) << "Carriers[" << i << "] before the first tick";

    for (int tick = 1; tick <= 20; ++tick) {
        // Carriers is used from index 1, hence 21 places with the first unused. The state before
        // the tick is kept because a carrier without a row for this tick must not change its
        // visibility.
        std::array<bool, 21> shownBefore{};
        for (int i = 1; i <= 20; ++i)
            shownBefore[static_cast<std::size_t>(i)] = form->Carriers[i]->visible();
        TickCurrent(*form, 1);
        for (int i = 1; i <= 20; ++i) {
            const Picture* carrier = form->Carriers[i];
            std::optional<Appearance> change;
            for (const Appearance& appearance : appearances) {
                if (appearance.tick == tick && form.get()->*appearance.picture == carrier)
                    change = appearance;
            }
            if (change) {
                EXPECT_EQ(carrier->visible(), change->shown) << "Carriers[" << i << "] at tick " << tick;
                EXPECT_EQ(carrier->left(), change->left) << "Carriers[" << i << "] at tick " << tick;
            } else {
                EXPECT_EQ(carrier->visible(), shownBefore[static_cast<std::size_t>(i)])
                    << "Carriers[" << i << "] at tick " << tick;
            }
        }
    }
}

// The current strips at the stored layout and at phases 1 and 8.
struct StripRow {
    Picture* TForm1::*strip;
    bool vertical; // placed by its Top, else by its Left
    int stored;
    int phase1;
    int phase8;
};
// Strips move 2 pixels a phase, some forwards and some backwards, so phases 1 and 8 lie 14 apart.
// Image58 alone has the same place in the stored layout and at phase 1; the others have already
// moved by 2.
constexpr StripRow stripRows[] = {
    {&TForm1::Image58, false, 14, 14, 28},  {&TForm1::Image65, false, 105, 107, 121},
    {&TForm1::Image67, false, 119, 117, 103}, {&TForm1::Image68, false, 33, 31, 17},
    {&TForm1::Image70, true, 30, 28, 14},     {&TForm1::Image57, true, 13, 15, 29},
};

class CurrentStripTest : public ForwardCurrentTest {
protected:
    // The place argument picks the column of stripRows to compare with, so one loop serves the
    // stored layout and both phases.
    void expectStrips(int StripRow::*place, bool shown)
    {
        for (const StripRow& row : stripRows) {
            const Picture* strip = form.get()->*row.strip;
            EXPECT_EQ(row.vertical ? strip->top() : strip->left(), row.*place) << strip->objectName().toStdString();
            EXPECT_EQ(strip->visible(), shown) << strip->objectName().toStdString();
        }
    }
};

TEST_F(CurrentStripTest, EightPhasesThenBackToTheFirst)
{
    conductFromEquilibrium();
    EXPECT_EQ(form->State.FlowPhase, 0);
    expectStrips(&StripRow::stored, true);

    TickCurrent(*form, 1);
    EXPECT_EQ(form->State.FlowPhase, 1);
    expectStrips(&StripRow::phase1, true);

    TickCurrent(*form, 7);
    EXPECT_EQ(form->State.FlowPhase, 8);
    expectStrips(&StripRow::phase8, true);

    // The ninth tick leads from phase 8 to 1, not to 0, which stands for the stored layout before
    // the first tick.
    TickCurrent(*form, 1);
    EXPECT_EQ(form->State.FlowPhase, 1);
    expectStrips(&StripRow::phase1, true);
}

// Neither the stop nor the new formation resets FlowPhase: seven ticks leave it at 7, and the
// first tick of the next run makes it 8.
TEST_F(CurrentStripTest, PhaseGoesOnAfterStopAndANewRun)
{
    FormJunction(*form);
    StepScrollBarTo(*form, 8);
    TickCurrent(*form, 7);
    ClickButton1(*form);
    EXPECT_EQ(form->State.FlowPhase, 7);

    conductFromEquilibrium();
    TickCurrent(*form, 1);
    EXPECT_EQ(form->State.FlowPhase, 8);
    expectStrips(&StripRow::phase8, true);
}

TEST_F(ForwardCurrentTest, CarriersWrapOnlyBeyondTheirLimits)
{
    // Left of a carrier after a tick, on its way from its equilibrium place.
    struct WrapRow {
        Picture* TForm1::*carrier;
        int tick;
        int left;
    };
    // A carrier may stand on its limit and wraps at the next tick: holes beyond 460 go to 20,
    // electrons below 360 go to 800. Image12 stands at 400 + 15 * 4 = 460 and then wraps, while
    // Image11 goes from 458 straight to 20, as 462 would be too far.
    constexpr WrapRow wrapRows[] = {
        {&TForm1::Image12, 14, 456}, {&TForm1::Image12, 15, 460}, {&TForm1::Image12, 16, 20},
        {&TForm1::Image1, 16, 362},  {&TForm1::Image1, 17, 800},  {&TForm1::Image2, 25, 364},
        {&TForm1::Image2, 26, 360},  {&TForm1::Image2, 27, 800},  {&TForm1::Image11, 37, 458},
        {&TForm1::Image11, 38, 20},
    };

    conductFromEquilibrium();
    for (int tick = 1; tick <= 38; ++tick) {
        TickCurrent(*form, 1);
        for (const WrapRow& row : wrapRows) {
            const Picture* carrier = form.get()->*row.carrier;
            if (row.tick == tick) {
                EXPECT_EQ(carrier->left(), row.left) << carrier->objectName().toStdString() << " at tick " << tick;
            }
        }
    }
}

TEST_F(CurrentStripTest, PhaseSurvivesAChangeTo06AndBack)
{
    conductFromEquilibrium();
    TickCurrent(*form, 3);

    StepScrollBarTo(*form, 6);
    EXPECT_EQ(form->State.FlowPhase, 3);
    for (const StripRow& row : stripRows)
        EXPECT_FALSE((form.get()->*row.strip)->visible());

    StepScrollBarTo(*form, 7);
    // The strips return where phase 3 had left them, before any new tick: 14 + 2 * 2 = 18.
    EXPECT_EQ(form->Image58->left(), 18);
    EXPECT_TRUE(form->Image58->visible());

    TickCurrent(*form, 1);
    EXPECT_EQ(form->State.FlowPhase, 4);
    EXPECT_EQ(form->Image58->left(), 20);
    // Unlike the strips, the carriers start again from their 0.6 V places. Had they kept the three
    // earlier ticks, Image1 would now stand at 426 - 16 = 410.
    EXPECT_EQ(form->Image1->left(), 426 - 4);
    EXPECT_EQ(form->Image11->left(), 310 + 4);
}

TEST_F(ForwardCurrentTest, ChangeBetween07And08KeepsPlacesAndPhase)
{
    conductFromEquilibrium();
    TickCurrent(*form, 3);
    std::array<int, 20> lefts{};
    for (int i = 1; i <= 20; ++i)
        lefts[static_cast<std::size_t>(i - 1)] = form->Carriers[i]->left();
    const int stripLeft = form->Image58->left();

    // The band level changes the heights: Image4 leaves the flat conduction band at 0.8 V and returns at 0.7 V.
    struct Change {
        int position;
        bool image4OnFlatBand;
    };
    // Position 8 comes first, as the bar already stands at 7. Neither step passes 0.6 V, so the
    // carriers are not put back, and no tick runs, so each Left must stay exactly as recorded.
    for (const Change change : {Change{8, false}, Change{7, true}}) {
        StepScrollBarTo(*form, change.position);
        EXPECT_EQ(form->Image4->top() == 100, change.image4OnFlatBand) << "at position " << change.position;
        EXPECT_EQ(form->State.FlowPhase, 3);
        EXPECT_EQ(form->Image58->left(), stripLeft);
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(form->Carriers[i]->left(), lefts[static_cast<std::size_t>(i - 1)]) << "Carriers[" << i << "]";
    }
}

} // namespace
