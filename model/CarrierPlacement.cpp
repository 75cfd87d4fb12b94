#include "model/CarrierPlacement.h"

#include "model/BandCurves.h"
#include "model/Bias.h"
#include "model/Roster.h"

namespace {

// A picture's 12-pixel bitmap is centred between columns Left + 5 and Left + 6; the profile is
// read at Left + 6.
constexpr int ProfileColumnOffset = 6;

// Columns 0..CurveWidth of the diagram map onto profile abscissae -10..+10.
constexpr int AbscissaSpan = 20;
constexpr long double AbscissaHalfSpan = 10;

// Top of each level relative to CurveCentre.Y before the displacement is subtracted. The
// offsets include the 8 rows by which PaintBox1 lies below the top of Panel1.
constexpr int ConductionTopOffset = -60;
constexpr int ValenceTopOffset = 65;
constexpr int AcceptorTopOffset = -6;
constexpr int DonorTopOffset = 10;

// A roster electron closer than this to the right of its hole is drawn at the hole's level.
constexpr int RosterValenceDistance = 15;

// An electron left of this column whose hole is left of HoleRecombinedBelow has recombined.
constexpr int ElectronRecombinedBelow = 460;
constexpr int HoleRecombinedBelow = 100;

// A hole right of HoleOvertakenBeyond is out of the picture while its electron is still right
// of ElectronFarBehind.
constexpr int HoleOvertakenBeyond = 360;
constexpr int ElectronFarBehind = 700;

long double ProfileAbscissa(const SimulationState& state, int left)
{
    const int scaledColumn = (left + ProfileColumnOffset) * AbscissaSpan;
    return static_cast<long double>(scaledColumn) / static_cast<long double>(state.CurveWidth) - AbscissaHalfSpan;
}

bool PairRecombined(int electronLeft, int holeLeft)
{
    return electronLeft < ElectronRecombinedBelow && holeLeft < HoleRecombinedBelow;
}

} // namespace

std::int32_t BandDisplacement(const SimulationState& state, int left)
{
    return BandEdgeDisplacementAt(state, ProfileAbscissa(state, left));
}

std::int32_t FermiDisplacement(const SimulationState& state, int left)
{
    return FermiDisplacementAt(state, ProfileAbscissa(state, left));
}

int ConductionLevel(const SimulationState& state, int left)
{
    return state.CurveCentre.Y + ConductionTopOffset - BandDisplacement(state, left);
}

int ValenceLevel(const SimulationState& state, int left)
{
    return state.CurveCentre.Y + ValenceTopOffset - BandDisplacement(state, left);
}

int AcceptorLevel(const SimulationState& state, int left)
{
    return state.CurveCentre.Y + AcceptorTopOffset - FermiDisplacement(state, left);
}

int DonorLevel(const SimulationState& state, int left)
{
    return state.CurveCentre.Y + DonorTopOffset - FermiDisplacement(state, left);
}

bool ElectronPassedHole(int electronLeft, int holeLeft)
{
    return electronLeft - holeLeft < 0;
}

bool RosterElectronOnValenceLevel(int electronLeft, int holeLeft)
{
    return electronLeft - holeLeft < RosterValenceDistance || PairRecombined(electronLeft, holeLeft);
}

bool JunctionElectronOnValenceLevel(int electronLeft, int holeLeft, int valenceDistance)
{
    return electronLeft - holeLeft <= valenceDistance;
}

bool RosterElectronVisible(int electronLeft, int holeLeft)
{
    return electronLeft <= ElectronRunStart && !ElectronPassedHole(electronLeft, holeLeft) &&
           !PairRecombined(electronLeft, holeLeft);
}

bool RosterHoleVisible(int holeLeft, int electronLeft)
{
    return holeLeft >= HoleRunStart && !ElectronPassedHole(electronLeft, holeLeft) &&
           (holeLeft <= HoleOvertakenBeyond || electronLeft <= ElectronFarBehind);
}

int NextElectronLeft(int left)
{
    const int next = left - CurrentStep;
    return next < ElectronRunEnd ? ElectronRunStart : next;
}

int NextHoleLeft(int left)
{
    const int next = left + CurrentStep;
    return next > HoleRunEnd ? HoleRunStart : next;
}

std::optional<int> CurrentStepsTo(const MobileLefts& home, const MobileLefts& lefts, int flowPhase)
{
    // Every carrier is on its run after one run's steps at most; the runs, as long as each
    // other, then come round in as many steps, and with the eight phases in eight times that.
    constexpr int runSteps = (ElectronRunStart - ElectronRunEnd) / CurrentStep + 1;
    static_assert(runSteps == (HoleRunEnd - HoleRunStart) / CurrentStep + 1);
    constexpr int mostSteps = runSteps + FlowPhaseCount * runSteps;

    std::optional<int> placesOnly;
    MobileLefts now = home;
    int phase = 0;
    for (int steps = 0; steps <= mostSteps; ++steps) {
        if (now == lefts) {
            if (phase == flowPhase)
                return steps;
            if (!placesOnly)
                placesOnly = steps;
        }
        phase = NextFlowPhase(phase);
        for (int i : RosterElectrons)
            now[i] = NextElectronLeft(now[i]);
        for (int i : RosterHoles)
            now[i] = NextHoleLeft(now[i]);
    }
    return placesOnly;
}
