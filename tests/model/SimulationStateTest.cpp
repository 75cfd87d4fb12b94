/*
 * Checks the values a newly constructed state holds, and what SetStartLevels, FillHomeLeft and
 * FillIvPoints write into one. Each test makes its own state, so none depends on another having
 * run.
 */
#include "model/SimulationState.h"

#include <gtest/gtest.h>

TEST(SimulationState, StartsAtZeroBeforeTheCreationHandler)
{
    const SimulationState state;
    EXPECT_EQ(state.BandLevel, 0);
    EXPECT_EQ(state.FlowPhase, 0);
    EXPECT_EQ(state.CurveWidth, 0);
    EXPECT_EQ(state.CurveCentre, (Point{0, 0}));
    EXPECT_EQ(state.IvPoints[10], (Point{0, 0}));
}

TEST(SimulationState, StartLevels)
{
    SimulationState state;
    // Values unlike the start ones, so that the checks fail if SetStartLevels leaves either field
    // alone.
    state.Started = 1;
    state.BandLevel = -3;
    SetStartLevels(state);
    EXPECT_EQ(state.Started, 0);
    EXPECT_EQ(state.BandLevel, 7);
    EXPECT_EQ(state.PreviousLevel, 7);
    EXPECT_EQ(state.FlowPhase, 0);
    EXPECT_EQ(state.CurveHalfHeight, 0) << "the curve geometry waits for the first computation";
}

TEST(SimulationState, HomeLeft)
{
    SimulationState state;
    FillHomeLeft(state);
    // Entry 0 is a filler that keeps the indices the same as HomeLeft's; the loop starts at 1.
    const int expected[21] = {0,   426, 464, 512, 560, 608, 656, 712, 760, 800, 840,
                              310, 400, 358, 264, 216, 70,  160, 32,  100, -8};
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(state.HomeLeft[i], expected[i]) << "HomeLeft[" << i << "]";
}

TEST(SimulationState, IvPointsTraceTheCharacteristic)
{
    SimulationState state;
    FillIvPoints(state);
    struct Row {
        int p;
        Point point;
    };
    // X grows by 3 a position below zero (140 - 3 * 30 = 50) and by 12 above it (141 + 12 * 8 =
    // 237). The index is the signed position, so negative ones are valid.
    const Row rows[] = {
        {-30, {50, 115}}, {-29, {53, 115}}, {-4, {128, 115}}, {-3, {131, 113}}, {-2, {134, 112}},
        {-1, {137, 106}}, {0, {141, 102}},  {1, {153, 102}},  {6, {213, 102}},  {7, {225, 87}},
        {8, {237, 45}},   {9, {249, 10}},   {10, {261, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(state.IvPoints[row.p], row.point) << "position " << row.p;
}
