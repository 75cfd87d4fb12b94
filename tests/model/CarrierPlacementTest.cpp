/*
 * Checks at which heights the carriers and ions stand in the band diagram and how the current
 * moves them along it. The height tests get a state for one band level from CurvesAt, ask for
 * levels or displacements at given Lefts and compare them with fixed numbers or with a formula
 * worked out in double precision. The tests of pairing, steps and counts of steps work on Lefts
 * without any curves, mainly as tables that hold a function pointer beside its input and result.
 * CurrentAfter replays the current step by step, and CurrentStepsTo has to find the count back
 * from the places and phase it gives.
 */
#include "model/CarrierPlacement.h"

#include "model/BandCurves.h"
#include "model/Bias.h"
#include "model/Roster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The range runs from full reverse to one level past the flat bands at 7, so the factor level - 7
// in the band displacement is tried negative, zero and positive.
constexpr int LowestBandLevel = -30;
constexpr int HighestBandLevel = 8;
// Reaches beyond the Lefts in the tables, which lie between -8 and 840, and takes in the middle
// near 409,5, where the arctangent changes sign.
constexpr int FirstLeft = -40;
constexpr int LastLeft = 899;

// Starts from a new state on each call, so nothing carries over from one level to the next. The
// level is set before the curves are computed, and the two sizes stay the same throughout; the
// expected heights in the tables belong to them.
SimulationState CurvesAt(int bandLevel)
{
    SimulationState state;
    state.BandLevel = bandLevel;
    ComputeBandCurves(state, 833, 321);
    return state;
}

using Level = int (*)(const SimulationState&, int);

// Binds the distance for this electron, so that the three-argument rule fits the two-argument
// function pointer in the table of limits. The limit itself still counts as near: 15 right of the
// hole is on the valence level, 16 is not.
bool Image41OnValenceLevel(int electronLeft, int holeLeft)
{
    return JunctionElectronOnValenceLevel(electronLeft, holeLeft, Image41ValenceDistance);
}

bool Image42OnValenceLevel(int electronLeft, int holeLeft)
{
    return JunctionElectronOnValenceLevel(electronLeft, holeLeft, Image42ValenceDistance);
}

} // namespace

// The band displacement has the factor level - 7, which is zero here, so the arctangent drops out
// and the bare base heights 100 and 225 remain at every Left.
TEST(CarrierPlacement, FlatBandsPutEveryCarrierAtOneHeight)
{
    const SimulationState state = CurvesAt(7);
    for (int left = FirstLeft; left <= LastLeft; ++left) {
        EXPECT_EQ(ConductionLevel(state, left), 100) << "Left " << left;
        EXPECT_EQ(ValenceLevel(state, left), 225) << "Left " << left;
    }
}

// The ions follow the Fermi displacement, whose factor is the level itself. At 0 it vanishes and
// leaves the base heights 154 and 170, whereas the bands are bent at this level.
TEST(CarrierPlacement, EquilibriumPutsEveryIonAtOneHeight)
{
    const SimulationState state = CurvesAt(0);
    for (int left = FirstLeft; left <= LastLeft; ++left) {
        EXPECT_EQ(AcceptorLevel(state, left), 154) << "Left " << left;
        EXPECT_EQ(DonorLevel(state, left), 170) << "Left " << left;
    }
}

TEST(CarrierPlacement, WorkedPlacements)
{
    struct Placement {
        int left;
        int top;
    };
    // One function at one band level with its places; the functions share a signature, so a new
    // group needs only data.
    struct Group {
        const char* name;
        int bandLevel;
        Level level;
        std::vector<Placement> placements;
    };
    // Electrons at equilibrium, Left 498: u = 504 * 20 / 831 - 10 = 2,13, its arctangent is 1,132,
    // and 1,132 * (0 - 7) * 159 / 80 rounds to -16. The displacement is subtracted from the base
    // height, so the top is 100 + 16 = 116. A larger top is lower in the picture.
    const Group groups[] = {
        {"acceptors at flat bands", 7, AcceptorLevel,
         {{32, 174}, {64, 174}, {96, 174}, {120, 174}, {144, 174}, {176, 173}, {216, 173}, {256, 172},
          {288, 171}, {320, 170}, {360, 166}, {392, 160}}},
        {"donors at flat bands", 7, DonorLevel,
         {{424, 165}, {456, 158}, {496, 154}, {536, 153}, {568, 152}, {592, 151}, {608, 151}, {648, 151},
          {696, 150}, {728, 150}, {768, 150}, {800, 150}}},
        {"electrons at equilibrium", 0, ConductionLevel,
         {{498, 116}, {536, 117}, {568, 118}, {608, 119}, {648, 119}, {688, 120}, {728, 120}, {768, 120},
          {800, 120}, {840, 121}}},
        {"holes at equilibrium", 0, ValenceLevel,
         {{256, 207}, {320, 209}, {288, 208}, {216, 206}, {176, 206}, {64, 205}, {144, 205}, {24, 205},
          {96, 205}, {-8, 205}}},
        {"electrons at full reverse", -30, ConductionLevel, {{498, 183}, {840, 208}}},
        {"holes at full reverse", -30, ValenceLevel, {{-8, 117}}},
        {"acceptors at full reverse", -30, AcceptorLevel, {{32, 67}, {392, 130}}},
        {"donors at full reverse", -30, DonorLevel, {{424, 190}, {800, 257}}},
    };

    for (const Group& group : groups) {
        const SimulationState state = CurvesAt(group.bandLevel);
        for (const Placement& placement : group.placements)
            EXPECT_EQ(group.level(state, placement.left), placement.top) << group.name << ", Left " << placement.left;
    }
}

TEST(CarrierPlacement, PairingAndVisibilityLimits)
{
    // The first number is the Left of the carrier the rule judges, the second that of its partner.
    // For RosterHoleVisible the hole therefore comes first and the electron second, the reverse of
    // the electron rules.
    struct Row {
        const char* name;
        bool (*rule)(int, int);
        int left;
        int partnerLeft;
        bool expected;
    };
    // Rows come in sets around a limit, since a < in place of a <= shows only there. Where a rule
    // joins two conditions, as with 459 and 99, each is also broken alone: 460 with 99 and 459
    // with 100 both turn the result.
    const Row rows[] = {
        {"roster electron 15 right of its hole is on the conduction level", RosterElectronOnValenceLevel, 500, 485, false},
        {"roster electron 14 right of its hole is on the valence level", RosterElectronOnValenceLevel, 500, 486, true},
        {"roster electron left of its hole is on the valence level", RosterElectronOnValenceLevel, 470, 480, true},
        {"roster electron at 459 with its hole at 99 is on the valence level", RosterElectronOnValenceLevel, 459, 99, true},
        {"roster electron at 460 with its hole at 99 is on the conduction level", RosterElectronOnValenceLevel, 460, 99,
         false},
        {"roster electron at 459 with its hole at 100 is on the conduction level", RosterElectronOnValenceLevel, 459, 100,
         false},
        {"Image41 15 right of Image44 is on the valence level", Image41OnValenceLevel, 315, 300, true},
        {"Image41 16 right of Image44 is on the conduction level", Image41OnValenceLevel, 316, 300, false},
        {"Image42 10 right of Image43 is on the valence level", Image42OnValenceLevel, 310, 300, true},
        {"Image42 11 right of Image43 is on the conduction level", Image42OnValenceLevel, 311, 300, false},
        {"electron level with its hole has not passed it", ElectronPassedHole, 500, 500, false},
        {"electron one left of its hole has passed it", ElectronPassedHole, 499, 500, true},
        {"electron at 800 is visible", RosterElectronVisible, 800, 700, true},
        {"electron at 801 is hidden", RosterElectronVisible, 801, 700, false},
        {"electron level with its hole is visible", RosterElectronVisible, 500, 500, true},
        {"electron past its hole is hidden", RosterElectronVisible, 500, 501, false},
        {"electron at 459 with its hole at 99 is hidden", RosterElectronVisible, 459, 99, false},
        {"electron at 460 with its hole at 99 is visible", RosterElectronVisible, 460, 99, true},
        {"electron at 459 with its hole at 100 is visible", RosterElectronVisible, 459, 100, true},
        {"hole at 20 is visible", RosterHoleVisible, 20, 500, true},
        {"hole at 19 is hidden", RosterHoleVisible, 19, 500, false},
        {"hole level with its electron is visible", RosterHoleVisible, 300, 300, true},
        {"hole past its electron is hidden", RosterHoleVisible, 300, 299, false},
        {"hole at 361 with its electron at 701 is hidden", RosterHoleVisible, 361, 701, false},
        {"hole at 361 with its electron at 700 is visible", RosterHoleVisible, 361, 700, true},
        {"hole at 360 with its electron at 701 is visible", RosterHoleVisible, 360, 701, true},
    };

    for (const Row& row : rows)
        EXPECT_EQ(row.rule(row.left, row.partnerLeft), row.expected) << row.name;
}

// The displacements come out the same when every step is done in double precision.
TEST(CarrierPlacement, DoublePrecisionGivesTheSameDisplacements)
{
    // std::rint takes halves to the even neighbour in the default rounding mode, unlike
    // std::round, which takes them away from zero.
    const auto round = [](double value) { return static_cast<int>(std::rint(value)); };
    for (int level = LowestBandLevel; level <= HighestBandLevel; ++level) {
        const SimulationState state = CurvesAt(level);
        for (int left = FirstLeft; left <= LastLeft; ++left) {
            const double u = ((left + 6) * 20) / 831.0 - 10;
            const double arctan = std::atan(u);
            // An assertion that ends the test at the first difference, as one wrong step in the
            // arithmetic could otherwise fail at thousands of the 39 * 940 places.
            ASSERT_EQ(BandDisplacement(state, left), round(((arctan * (level - 7)) * 159.0) / 80))
                << "band level " << level << ", Left " << left;
            ASSERT_EQ(FermiDisplacement(state, left), round(((arctan * level) * 159.0) / 80))
                << "band level " << level << ", Left " << left;
        }
    }
}

TEST(CarrierPlacement, CurrentStepsAndWrapsAtTheEndsOfTheRuns)
{
    struct Row {
        const char* name;
        int (*step)(int);
        int left;
        int next;
    };
    // A step is 4 pixels, and a carrier may stand on the end of its run but not pass it. From 362
    // an electron would come to 358, beyond 360, so it starts again at 800; the 2 pixels left over
    // are dropped.
    constexpr Row rows[] = {
        {"electron entering at 800 moves on", NextElectronLeft, 800, 796},
        {"electron at 364 reaches 360 and stays", NextElectronLeft, 364, 360},
        {"electron at 362 would pass 360 and re-enters at 800", NextElectronLeft, 362, 800},
        {"hole entering at 20 moves on", NextHoleLeft, 20, 24},
        {"hole at 456 reaches 460 and stays", NextHoleLeft, 456, 460},
        {"hole at 458 would pass 460 and re-enters at 20", NextHoleLeft, 458, 20},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.step(row.left), row.next) << row.name;
}

TEST(CarrierPlacement, ACarrierIsBackAtTheStartOfItsRunAfter111Steps)
{
    struct Row {
        const char* name;
        int (*step)(int);
        int start;
        int end;
    };
    const Row rows[] = {
        {"electron", NextElectronLeft, ElectronRunStart, ElectronRunEnd},
        {"hole", NextHoleLeft, HoleRunStart, HoleRunEnd},
    };
    // Both runs are 440 pixels long, 800 down to 360 and 20 up to 460. That makes 110 steps of 4
    // to the end, and one more for the jump back to the start.
    for (const Row& row : rows) {
        int left = row.start;
        for (int tick = 1; tick <= 110; ++tick)
            left = row.step(left);
        EXPECT_EQ(left, row.end) << row.name << " after 110 steps";
        EXPECT_EQ(row.step(left), row.start) << row.name << " after 111 steps";
    }
}

namespace {

// The electrons and holes after some steps of the current from their
// equilibrium places, and the strips' phase from 0.
struct Current {
    MobileLefts lefts;
    int phase = 0;
};

// Works on a copy of the home places, which stay as they were for the next replay. Phase and
// carriers advance together once a step, and Lefts outside the two rosters keep their home values;
// 0 steps give the home places with phase 0.
Current CurrentAfter(const MobileLefts& home, int steps)
{
    Current current{home, 0};
    for (int step = 0; step < steps; ++step) {
        current.phase = NextFlowPhase(current.phase);
        for (int i : RosterElectrons)
            current.lefts[i] = NextElectronLeft(current.lefts[i]);
        for (int i : RosterHoles)
            current.lefts[i] = NextHoleLeft(current.lefts[i]);
    }
    return current;
}

} // namespace

TEST(CarrierPlacement, TheFewestStepsOfTheCurrentThatBringItWhereItIs)
{
    SimulationState state;
    FillHomeLeft(state);
    const MobileLefts& home = state.HomeLeft;
    // Within the first run every count of steps puts the carriers elsewhere;
    // later the carriers and the strips come round, and fewer steps bring them
    // to the same places and phase.
    for (int steps : {0, 1, 5, 12, 110, 400, 998, 100000}) {
        // Past 110 steps the count found may differ from the count replayed, so it is judged by
        // its effect: replaying it must give the same Lefts and the same phase. Even 100000 steps
        // must come back as fewer than 1000.
        const Current current = CurrentAfter(home, steps);
        const std::optional<int> fewest = CurrentStepsTo(home, current.lefts, current.phase);
        ASSERT_TRUE(fewest) << steps << " steps";
        if (steps <= 110) {
            EXPECT_EQ(*fewest, steps);
        }
        EXPECT_LT(*fewest, 1000) << steps << " steps";
        const Current again = CurrentAfter(home, *fewest);
        EXPECT_TRUE(again.lefts == current.lefts && again.phase == current.phase)
            << *fewest << " steps do not bring the current where " << steps << " do";
    }

    // A current that began at another phase: the places alone decide.
    const Current five = CurrentAfter(home, 5);
    // The phase passed is two steps ahead of the one that belongs to five steps, so no match of
    // both is at hand at 5; the answer must still be 5.
    EXPECT_EQ(CurrentStepsTo(home, five.lefts, NextFlowPhase(NextFlowPhase(five.phase))), 5);

    // Places no count of steps gives.
    MobileLefts moved = five.lefts;
    // One electron is a single pixel off while the other carriers still stand five steps from
    // home, so no common count fits them all.
    moved[RosterElectrons.first] += 1;
    EXPECT_EQ(CurrentStepsTo(home, moved, five.phase), std::nullopt);
}
