#include "model/Depletion.h"

#include "model/Roster.h"

#include <cstddef>
#include <iterator>

namespace {

// The strip's half width is 2 columns for every band level below this one.
constexpr int StripClosedLevel = 8;
constexpr int ColumnsPerLevel = 2;

// The edge electron stands this far right of the strip; the edge hole's 12-pixel picture ends
// one column left of it.
constexpr int EdgeElectronGap = 4;
constexpr int EdgeHoleOffset = 13;

// The neighbours of the edge carriers keep at least this distance from the carrier on their
// junction side.
constexpr int NeighbourSpacing = 20;

} // namespace

DepletionEdges DepletionEdgesAt(const SimulationState& state)
{
    const int halfWidth = ColumnsPerLevel * (StripClosedLevel - state.BandLevel);
    return {state.CurveCentre.X - halfWidth, state.CurveCentre.X + halfWidth};
}

int EdgeElectronLeft(const SimulationState& state)
{
    return DepletionEdgesAt(state).right + EdgeElectronGap;
}

int EdgeHoleLeft(const SimulationState& state)
{
    return DepletionEdgesAt(state).left - EdgeHoleOffset;
}

void FollowDepletionEdges(const SimulationState& state, MobileLefts& left)
{
    // 1.-2. The electron just right of the strip, the hole just left of it.
    left[EdgeElectron] = EdgeElectronLeft(state);
    left[EdgeHole] = EdgeHoleLeft(state);

    // 3. A wider strip pushes the neighbours outward: electrons to the right, holes to the left.
    if (state.BandLevel < state.PreviousLevel) {
        for (std::size_t k = 1; k < std::size(EdgeElectronChain); ++k) {
            const int inner = EdgeElectronChain[k - 1];
            const int outer = EdgeElectronChain[k];
            if (left[inner] + NeighbourSpacing > left[outer])
                left[outer] = left[inner] + NeighbourSpacing;
        }
        for (std::size_t k = 1; k < std::size(EdgeHoleChain); ++k) {
            const int inner = EdgeHoleChain[k - 1];
            const int outer = EdgeHoleChain[k];
            if (left[inner] - NeighbourSpacing < left[outer])
                left[outer] = left[inner] - NeighbourSpacing;
        }
    }

    // 4. A narrower strip lets the neighbours follow while beyond their equilibrium place.
    if (state.BandLevel > state.PreviousLevel) {
        for (std::size_t k = 1; k < std::size(EdgeElectronChain); ++k) {
            const int inner = EdgeElectronChain[k - 1];
            const int outer = EdgeElectronChain[k];
            if (left[outer] > state.HomeLeft[outer])
                left[outer] = left[inner] + NeighbourSpacing;
        }
        for (std::size_t k = 1; k < std::size(EdgeHoleChain); ++k) {
            const int inner = EdgeHoleChain[k - 1];
            const int outer = EdgeHoleChain[k];
            if (left[outer] < state.HomeLeft[outer])
                left[outer] = left[inner] - NeighbourSpacing;
        }
    }
}
