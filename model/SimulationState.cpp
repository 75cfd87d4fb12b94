/*
 * Fills the start values of the state: the levels, the resting places of the carriers and the
 * points of the current-voltage graph.
 */
#include "model/SimulationState.h"

#include "model/OperatingPoint.h"

#include <array>
#include <cstddef>

void SetStartLevels(SimulationState& state)
{
    state.Started = 0;
    state.BandLevel = FlatBandLevel;
    state.PreviousLevel = FlatBandLevel;
}

void FillHomeLeft(SimulationState& state)
{
    // Listed in roster order from carrier 1, so hole 12, the edge hole, rests at 400.
    constexpr std::array<std::int32_t, 20> homeLeft = {426, 464, 512, 560, 608, 656, 712, 760, 800, 840,
                                                       310, 400, 358, 264, 216, 70,  160, 32,  100, -8};
    for (int i : MobileCarriers)
        state.HomeLeft[i] = homeLeft[static_cast<std::size_t>(i - MobileCarriers.first)];
}

void FillIvPoints(SimulationState& state)
{
    auto& iv = state.IvPoints;
    for (int p = 0; p <= 10; ++p)
        iv[p].X = CurrentAxisColumn + 12 * p;
    // Reverse positions are 3 columns apart, forward ones 12: the graph spans columns 50 to 261.
    for (int p = -30; p <= -1; ++p)
        iv[p].X = 140 + 3 * p;
    for (int p = -30; p <= -3; ++p)
        iv[p].Y = 115;
    for (int p = 0; p <= 6; ++p)
        iv[p].Y = 102;
    // Must follow the loop above, which has already put 115 at position -3.
    iv[-3].Y = 113;
    iv[-2].Y = 112;
    iv[-1].Y = 106;
    iv[7].Y = 87;
    iv[8].Y = 45;
    iv[9].Y = 10;
}
