#pragma once

#include "model/SimulationState.h"

// The depletion strip around the junction, in PaintBox1 columns (the same as Panel1 columns).
// Its width follows BandLevel: 4 columns at the flat-band level, 32 at equilibrium, 152 at -3.0 V.
struct DepletionEdges {
    int left;  // first column of the strip
    int right; // first column right of it
};
DepletionEdges DepletionEdgesAt(const SimulationState& state);

// Left of the electron Carriers[EdgeElectron] just right of the strip, and of the hole
// Carriers[EdgeHole] whose picture ends just left of it.
int EdgeElectronLeft(const SimulationState& state);
int EdgeHoleLeft(const SimulationState& state);

// Moves the carriers at the edges of the strip after a bias change to BandLevel from
// PreviousLevel: the edge electron and hole to the strip, and their neighbours along each
// chain outward when the strip widened, back towards their equilibrium places when it
// narrowed. Each test reads the Lefts as the lines before it left them. No other carrier moves.
void FollowDepletionEdges(const SimulationState& state, MobileLefts& left);
