#include "model/Depletion.h"

#include "model/BandCurves.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The state after a bias change from one band level to another, with the stored geometry and
// the equilibrium places.
SimulationState ChangeTo(int bandLevel, int previousLevel)
{
    SimulationState state;
    state.BandLevel = bandLevel;
    state.PreviousLevel = previousLevel;
    ComputeBandCurves(state, 833, 321);
    FillHomeLeft(state);
    return state;
}

// Lefts as the carriers stand after the formation: at home, the edge carriers next to the strip.
MobileLefts AfterFormation(const SimulationState& state)
{
    MobileLefts lefts = state.HomeLeft;
    lefts[1] = 436;
    lefts[12] = 387;
    return lefts;
}

// The indices whose Left differs between two sets of Lefts.
std::vector<int> Moved(const MobileLefts& before, const MobileLefts& after)
{
    std::vector<int> moved;
    for (int i = 1; i <= 20; ++i) {
        if (before[i] != after[i])
            moved.push_back(i);
    }
    return moved;
}

} // namespace

TEST(Depletion, StripWidthFollowsTheBandLevel)
{
    struct Row {
        const char* name;
        int bandLevel;
        int left;
        int right;
    };
    constexpr Row rows[] = {
        {"flat bands, just after START", 7, 414, 418},
        {"equilibrium", 0, 400, 432},
        {"-3.0 V", -30, 340, 492},
        {"0.6 V", 6, 412, 420},
        {"0.8 V, closed", 8, 416, 416},
    };
    for (const Row& row : rows) {
        const DepletionEdges edges = DepletionEdgesAt(ChangeTo(row.bandLevel, row.bandLevel));
        EXPECT_EQ(edges.left, row.left) << row.name;
        EXPECT_EQ(edges.right, row.right) << row.name;
    }
}

TEST(Depletion, EdgeCarriersStandJustOutsideTheStrip)
{
    struct Row {
        const char* name;
        int bandLevel;
        int electron;
        int hole;
    };
    constexpr Row rows[] = {
        {"equilibrium, where the formation ends", 0, 436, 387},
        {"-3.0 V", -30, 496, 327},
        {"0.5 V", 5, 426, 397},
    };
    for (const Row& row : rows) {
        const SimulationState state = ChangeTo(row.bandLevel, row.bandLevel);
        EXPECT_EQ(EdgeElectronLeft(state), row.electron) << row.name;
        EXPECT_EQ(EdgeHoleLeft(state), row.hole) << row.name;
    }
}

TEST(Depletion, AWiderStripPushesNeighboursCloserThan20Pixels)
{
    // From 0 to -1 the edge electron goes to 438 and the edge hole to 385.
    struct Row {
        const char* name;
        int index;
        int before;
        int after;
    };
    constexpr Row rows[] = {
        {"electron 2 exactly 20 right of the edge electron stays", 2, 458, 458},
        {"electron 2 19 right of it is pushed", 2, 457, 458},
        {"hole 13 exactly 20 left of the edge hole stays", 13, 365, 365},
        {"hole 13 19 left of it is pushed", 13, 366, 365},
    };
    for (const Row& row : rows) {
        const SimulationState state = ChangeTo(-1, 0);
        MobileLefts lefts = AfterFormation(state);
        lefts[row.index] = row.before;
        FollowDepletionEdges(state, lefts);
        EXPECT_EQ(lefts[row.index], row.after) << row.name;
    }
}

TEST(Depletion, APushRunsAlongEachChain)
{
    const SimulationState state = ChangeTo(-30, 0);
    MobileLefts lefts = AfterFormation(state);
    const MobileLefts before = lefts;
    FollowDepletionEdges(state, lefts);
    EXPECT_EQ(lefts[1], 496);
    EXPECT_EQ(lefts[2], 516);
    EXPECT_EQ(lefts[3], 536);
    EXPECT_EQ(lefts[12], 327);
    EXPECT_EQ(lefts[13], 307);
    EXPECT_EQ(lefts[11], 287);
    EXPECT_EQ(Moved(before, lefts), (std::vector<int>{1, 2, 3, 11, 12, 13}));
}

TEST(Depletion, ANarrowerStripPullsBackOnlyNeighboursBeyondTheirHome)
{
    // From -1 to 0 the edge electron goes to 436 and the edge hole to 387.
    struct Row {
        const char* name;
        int index;
        int before;
        int after;
    };
    constexpr Row rows[] = {
        {"electron 2 at home (464) stays", 2, 464, 464},
        {"electron 2 one beyond home is pulled to 20 from the edge electron", 2, 465, 456},
        {"hole 13 at home (358) stays", 13, 358, 358},
        {"hole 13 one beyond home is pulled to 20 from the edge hole", 13, 357, 367},
    };
    for (const Row& row : rows) {
        const SimulationState state = ChangeTo(0, -1);
        MobileLefts lefts = AfterFormation(state);
        lefts[row.index] = row.before;
        FollowDepletionEdges(state, lefts);
        EXPECT_EQ(lefts[row.index], row.after) << row.name;
    }
}

TEST(Depletion, TheSameLevelMovesOnlyTheEdgeCarriers)
{
    // After STOP and a new formation the first change can land on the level of the last one.
    const SimulationState state = ChangeTo(-30, -30);
    MobileLefts lefts = AfterFormation(state);
    const MobileLefts before = lefts;
    FollowDepletionEdges(state, lefts);
    EXPECT_EQ(lefts[1], 496);
    EXPECT_EQ(lefts[12], 327);
    EXPECT_EQ(Moved(before, lefts), (std::vector<int>{1, 12}));
}
