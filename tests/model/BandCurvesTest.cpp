/*
 * Pins down what ComputeBandCurves writes into a SimulationState: the curve geometry and four
 * tables of points for samples 0 to 100. CurvesAt builds a fresh state for one band level, and the
 * tests compare its points with worked integers, with one another or with a formula in doubles.
 * The heights come from an arctangent whose argument starts at -10 and rises by 0.2 a sample.
 * BandLevel has to be set before the call, because the heights are scaled by it.
 */
#include "model/BandCurves.h"
#include "tests/model/PointPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PaintBoxWidth = 833;
constexpr int PaintBoxHeight = 321;
constexpr int LowestBandLevel = -30;
constexpr int HighestBandLevel = 8;

SimulationState CurvesAt(int bandLevel)
{
    SimulationState state;
    state.BandLevel = bandLevel;
    ComputeBandCurves(state, PaintBoxWidth, PaintBoxHeight);
    return state;
}

using CurveMember = CurveTable SimulationState::*;

// Leaves BandLevel out, so it tells whether the computed output agrees, not whether the states are
// equal. A table added to ComputeBandCurves has to be added here too, or the recomputation test
// won't notice a change in it.
bool SameCurves(const SimulationState& a, const SimulationState& b)
{
    return a.CurveWidth == b.CurveWidth && a.CurveHalfHeight == b.CurveHalfHeight && a.CurveCentre == b.CurveCentre &&
           a.BaseCurve == b.BaseCurve && a.ConductionBand == b.ConductionBand && a.ValenceBand == b.ValenceBand &&
           a.FermiLevel == b.FermiLevel;
}

} // namespace

TEST(BandCurves, GeometryFollowsThePaintBoxSize)
{
    const SimulationState standard = CurvesAt(0);
    // 831 is 833 - 2 and 159 is 321 / 2 - 1 in integers; the centre is half of each side, rounded
    // down.
    EXPECT_EQ(standard.CurveWidth, 831);
    EXPECT_EQ(standard.CurveHalfHeight, 159);
    EXPECT_EQ(standard.CurveCentre, (Point{416, 160}));

    SimulationState other;
    ComputeBandCurves(other, 401, 202);
    EXPECT_EQ(other.CurveWidth, 399);
    EXPECT_EQ(other.CurveHalfHeight, 100);
    EXPECT_EQ(other.CurveCentre, (Point{200, 101}));
    // The columns run from 0 to CurveWidth, so the last sample lands on 399 and not on the box
    // width of 401.
    EXPECT_EQ(other.ConductionBand[0].X, 0);
    EXPECT_EQ(other.ConductionBand[100].X, 399);
}

TEST(BandCurves, WorkedSamples)
{
    struct Heights {
        int conduction;
        int valence;
        int fermi;
    };
    struct Sample {
        int i;
        int x;
        Heights level7;
        Heights level0;
        Heights levelMinus30;
        Heights level8;
    };
    // Sample 25 has the argument -5, whose arctangent is -1.3734. At level -30 the base height is
    // -1.3734 * (-30 - 7) * 159 / 80, rounded 101, so the conduction band is at 110 - 101 = 9 and
    // the valence band at 109. The Fermi level takes -30 in place of -37, which gives 82 and the
    // height 160 - 82 = 78.
    constexpr Sample samples[] = {
        {0, 0, {110, 210, 180}, {90, 190, 160}, {2, 102, 72}, {113, 213, 183}},
        {1, 9, {110, 210, 180}, {90, 190, 160}, {2, 102, 72}, {113, 213, 183}},
        {2, 17, {110, 210, 180}, {90, 190, 160}, {2, 102, 73}, {113, 213, 183}},
        {25, 208, {110, 210, 179}, {91, 191, 160}, {9, 109, 78}, {113, 213, 182}},
        {49, 408, {110, 210, 163}, {107, 207, 160}, {95, 195, 148}, {110, 210, 163}},
        {50, 416, {110, 210, 160}, {110, 210, 160}, {110, 210, 160}, {110, 210, 160}},
        {51, 424, {110, 210, 157}, {113, 213, 160}, {125, 225, 172}, {110, 210, 157}},
        {75, 624, {110, 210, 141}, {129, 229, 160}, {211, 311, 242}, {107, 207, 138}},
        {99, 823, {110, 210, 140}, {130, 230, 160}, {218, 318, 248}, {107, 207, 137}},
        {100, 831, {110, 210, 140}, {130, 230, 160}, {218, 318, 248}, {107, 207, 137}},
    };
    struct Level {
        int bandLevel;
        // Picks the heights of one level out of a Sample, so that one loop serves all four levels.
        Heights Sample::*heights;
    };
    constexpr Level levels[] = {
        {7, &Sample::level7}, {0, &Sample::level0}, {-30, &Sample::levelMinus30}, {8, &Sample::level8}};

    for (const Level& level : levels) {
        const SimulationState state = CurvesAt(level.bandLevel);
        for (const Sample& sample : samples) {
            SCOPED_TRACE(testing::Message() << "band level " << level.bandLevel << ", sample " << sample.i);
            const Heights& expected = sample.*level.heights;
            EXPECT_EQ(state.ConductionBand[sample.i], (Point{sample.x, expected.conduction}));
            EXPECT_EQ(state.ValenceBand[sample.i], (Point{sample.x, expected.valence}));
            EXPECT_EQ(state.FermiLevel[sample.i], (Point{sample.x, expected.fermi}));
            // BaseCurve is relative to the centre column 416 and counts heights upwards, hence the
            // subtraction and the reversed sign.
            EXPECT_EQ(state.BaseCurve[sample.i], (Point{sample.x - 416, 110 - expected.conduction}));
        }
    }
}

// Rounding to whole pixels turns the arctangent into steps, and the ends of a run pin where a step
// falls. At level 7 the Fermi displacement is -19.56 at sample 20 and -19.48 at sample 21, rounded
// -20 and -19, so the height changes there from 180 to 179.
TEST(BandCurves, RunsOfEqualHeight)
{
    struct Run {
        const char* name;
        int bandLevel;
        CurveMember table;
        int first;
        int last;
        int y;
    };
    constexpr CurveMember conduction = &SimulationState::ConductionBand;
    constexpr CurveMember valence = &SimulationState::ValenceBand;
    constexpr CurveMember fermi = &SimulationState::FermiLevel;
    constexpr Run runs[] = {
        {"flat conduction band", 7, conduction, 0, 100, 110},
        {"flat valence band", 7, valence, 0, 100, 210},
        {"flat-band Fermi level, P plateau", 7, fermi, 0, 20, 180},
        {"flat-band Fermi level, P shoulder", 7, fermi, 21, 29, 179},
        {"flat-band Fermi level, junction", 7, fermi, 50, 50, 160},
        {"flat-band Fermi level, N shoulder", 7, fermi, 71, 79, 141},
        {"flat-band Fermi level, N plateau", 7, fermi, 80, 100, 140},
        {"equilibrium Fermi level is flat", 0, fermi, 0, 100, 160},
        {"equilibrium conduction band, P plateau", 0, conduction, 0, 20, 90},
        {"equilibrium conduction band, P shoulder", 0, conduction, 21, 29, 91},
        {"equilibrium conduction band, left of the junction", 0, conduction, 49, 49, 107},
        {"equilibrium conduction band, junction", 0, conduction, 50, 50, 110},
        {"equilibrium conduction band, right of the junction", 0, conduction, 51, 51, 113},
        {"equilibrium conduction band, N shoulder", 0, conduction, 71, 79, 129},
        {"equilibrium conduction band, N plateau", 0, conduction, 80, 100, 130},
        {"full reverse conduction band, P end", -30, conduction, 0, 4, 2},
        {"full reverse conduction band, N end", -30, conduction, 96, 100, 218},
        {"full reverse Fermi level, P end", -30, fermi, 0, 1, 72},
        {"full reverse Fermi level, next to the P end", -30, fermi, 2, 8, 73},
        {"full reverse Fermi level, next to the N end", -30, fermi, 92, 98, 247},
        {"full reverse Fermi level, N end", -30, fermi, 99, 100, 248},
        {"full forward conduction band, P side", 8, conduction, 0, 34, 113},
        {"full forward conduction band, N side", 8, conduction, 66, 100, 107},
        {"full forward Fermi level, P end", 8, fermi, 0, 18, 183},
        {"full forward Fermi level, N end", 8, fermi, 82, 100, 137},
    };

    for (const Run& run : runs) {
        const SimulationState state = CurvesAt(run.bandLevel);
        const auto& table = state.*run.table;
        for (int i = run.first; i <= run.last; ++i)
            EXPECT_EQ(table[i].Y, run.y) << run.name << ", sample " << i;
    }
}

TEST(BandCurves, LowestValencePointAtFullReverse)
{
    const SimulationState state = CurvesAt(-30);
    const Point* begin = state.ValenceBand.data();
    // Y grows downwards, so the lowest point on the screen has the largest Y. 318 is 210 + 108,
    // which still fits into the box height of 321.
    const Point* lowest =
        std::max_element(begin, begin + state.ValenceBand.size(), [](Point a, Point b) { return a.Y < b.Y; });
    EXPECT_EQ(lowest->Y, 318);
}

TEST(BandCurves, SampleColumnsAreTheSameAtEveryBandLevel)
{
    struct Column {
        int i;
        int x;
    };
    // Sample 0 gives 831 * -10 / 20 = -415.5, which rounds to -416 and so to column 0. At sample
    // 100 the summed argument falls just short of 10, so the result stays below 415.5 and rounds
    // to 415, which is column 831.
    constexpr Column columns[] = {
        {0, 0},      {1, 9},      {2, 17},     {3, 25},     {4, 34},     {5, 42},     {6, 50},
        {7, 59},     {8, 67},     {9, 75},     {49, 408},   {50, 416},   {51, 424},   {97, 807},
        {98, 815},   {99, 823},   {100, 831},
    };

    const SimulationState reference = CurvesAt(7);
    for (const Column& column : columns)
        EXPECT_EQ(reference.ConductionBand[column.i].X, column.x) << "sample " << column.i;
    // The spacing is 831 / 100 = 8.31 pixels, so rounded columns lie 8 or 9 apart and no two
    // samples share one.
    for (int i = 1; i <= 100; ++i) {
        const int gap = reference.ConductionBand[i].X - reference.ConductionBand[i - 1].X;
        EXPECT_TRUE(gap == 8 || gap == 9) << "gap of " << gap << " before sample " << i;
    }

    for (int level = LowestBandLevel; level <= HighestBandLevel; ++level) {
        const SimulationState state = CurvesAt(level);
        for (int i = 0; i <= 100; ++i) {
            SCOPED_TRACE(testing::Message() << "band level " << level << ", sample " << i);
            const int x = reference.ConductionBand[i].X;
            EXPECT_EQ(state.BaseCurve[i].X, x - 416);
            EXPECT_EQ(state.ConductionBand[i].X, x);
            EXPECT_EQ(state.ValenceBand[i].X, x);
            EXPECT_EQ(state.FermiLevel[i].X, x);
        }
    }
}

TEST(BandCurves, InvariantsAtEveryBandLevel)
{
    for (int level = LowestBandLevel; level <= HighestBandLevel; ++level) {
        const SimulationState state = CurvesAt(level);
        for (int i = 0; i <= 100; ++i) {
            SCOPED_TRACE(testing::Message() << "band level " << level << ", sample " << i);
            EXPECT_EQ(state.ValenceBand[i].Y - state.ConductionBand[i].Y, 100);
            // Both bands hang on BaseCurve: from the centre row 160, the conduction band runs 50
            // above it and the valence band 50 below.
            EXPECT_EQ(state.ConductionBand[i].Y, 160 - state.BaseCurve[i].Y - 50);
        }
        SCOPED_TRACE(testing::Message() << "band level " << level << ", junction column");
        // The argument at sample 50 is zero but for the error of summing, so its arctangent rounds
        // to 0 and this column stays put at every level.
        EXPECT_EQ(state.BaseCurve[50], (Point{0, 0}));
        EXPECT_EQ(state.ConductionBand[50], (Point{416, 110}));
        EXPECT_EQ(state.ValenceBand[50], (Point{416, 210}));
        EXPECT_EQ(state.FermiLevel[50], (Point{416, 160}));
    }
}

TEST(BandCurves, RecomputingGivesIdenticalTables)
{
    for (int level : {7, 0, -30, 8}) {
        SimulationState state = CurvesAt(level);
        const SimulationState first = state;
        ComputeBandCurves(state, PaintBoxWidth, PaintBoxHeight);
        EXPECT_TRUE(SameCurves(state, first)) << "second call at band level " << level;

        // The detour through another level fills the tables with other heights, so anything left
        // over from an earlier call would show. Level -30 needs a detour of its own, or nothing
        // would change.
        state.BandLevel = level == -30 ? 8 : -30;
        ComputeBandCurves(state, PaintBoxWidth, PaintBoxHeight);
        state.BandLevel = level;
        ComputeBandCurves(state, PaintBoxWidth, PaintBoxHeight);
        EXPECT_TRUE(SameCurves(state, first)) << "back to band level " << level << " from another level";
    }
}

// The tables come out the same when every step is done in double precision.
TEST(BandCurves, DoublePrecisionGivesTheSameTables)
{
    // In the default rounding mode std::rint takes halves to the even neighbour: 0.5 gives 0 and
    // 1.5 gives 2.
    const auto round = [](double value) { return static_cast<int>(std::rint(value)); };
    for (int level = LowestBandLevel; level <= HighestBandLevel; ++level) {
        const SimulationState state = CurvesAt(level);
        double x = -10;
        for (int i = 0; i <= 100; ++i) {
            SCOPED_TRACE(testing::Message() << "band level " << level << ", sample " << i);
            EXPECT_EQ(state.BaseCurve[i].X, round((831.0 * x) / 20));
            EXPECT_EQ(state.BaseCurve[i].Y, round(((std::atan(x) * (level - 7)) * 159.0) / 80));
            EXPECT_EQ(state.FermiLevel[i].Y, 160 - round(((std::atan(x) * level) * 159.0) / 80));
            // The argument is summed and not computed as -10 + 0.2 * i, because that would give
            // exactly 10 at the end, where 415.5 rounds to 416 and the last column becomes 832.
            x += 0.2;
        }
    }
}
