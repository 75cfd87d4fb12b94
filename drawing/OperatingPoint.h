#pragma once

#include "model/SimulationState.h"

class Canvas;

// The operating point of the scroll position on the current-voltage graph: a
// vertical red line from the voltage axis and a horizontal one from the
// current axis.
void PaintOperatingPoint(Canvas& canvas, const SimulationState& state);
