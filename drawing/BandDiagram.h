#pragma once

#include "model/SimulationState.h"

class Canvas;

// The energy-band diagram: before START the two pieces apart, afterwards the
// depletion strip (below conduction), both band edges, the dashed Fermi level
// and the junction line of the present curve tables.
void PaintBandDiagram(Canvas& canvas, const SimulationState& state);
