/*
 * Computes flat bands and compares the fixed start places with what the placement functions give
 * there, then checks that the table of start tops covers the roster without a gap.
 */
#include "model/StartPlaces.h"

#include "model/BandCurves.h"
#include "model/CarrierPlacement.h"

#include <gtest/gtest.h>

namespace {

SimulationState FlatBands()
{
    SimulationState state;
    // The level is set first because the curves are computed from the state.
    state.BandLevel = FlatBandLevel;
    ComputeBandCurves(state, 833, 321);
    return state;
}

} // namespace

// What STOP restores is what the placement gives on flat bands: every electron clear of its
// hole on the conduction level, every hole on the valence level.
TEST(StartPlaces, ElectronsAndHolesStartWhereFlatBandsPlaceThem)
{
    const SimulationState state = FlatBands();
    for (int i : RosterElectrons) {
        EXPECT_FALSE(RosterElectronOnValenceLevel(StartLeft(i), StartLeft(PairedHole(i)))) << "Carriers[" << i << "]";
        EXPECT_EQ(ConductionLevel(state, StartLeft(i)), ElectronStartTop) << "Carriers[" << i << "]";
    }
    for (int i : RosterHoles)
        EXPECT_EQ(ValenceLevel(state, StartLeft(i)), HoleStartTop) << "Carriers[" << i << "]";

    // The junction pairs cross over: Image41 belongs to Image44 and Image42 to Image43, each with
    // its own distance.
    EXPECT_FALSE(JunctionElectronOnValenceLevel(JunctionStartLefts.image41, JunctionStartLefts.image44,
                                                Image41ValenceDistance));
    EXPECT_FALSE(JunctionElectronOnValenceLevel(JunctionStartLefts.image42, JunctionStartLefts.image43,
                                                Image42ValenceDistance));
    for (int left : {JunctionStartLefts.image41, JunctionStartLefts.image42})
        EXPECT_EQ(ConductionLevel(state, left), ElectronStartTop) << "junction electron at " << left;
    for (int left : {JunctionStartLefts.image43, JunctionStartLefts.image44})
        EXPECT_EQ(ValenceLevel(state, left), HoleStartTop) << "junction hole at " << left;
}

TEST(StartPlaces, TopsCoverTheWholeRosterInOrder)
{
    // The index at which the next group must begin. A gap, an overlap or a wrong order fails at
    // that group, and the check after the loop catches a table that ends too early or too late.
    int next = WholeRoster.first;
    for (const StartTop& group : RosterStartTops) {
        EXPECT_EQ(group.carriers.first, next);
        next = group.carriers.last + 1;
    }
    EXPECT_EQ(next, WholeRoster.last + 1);
}
