#pragma once

#include "model/SimulationState.h"

// The axes of the current-voltage graph, in PaintBox2 coordinates: the voltage axis covers rows
// 104..106 and the current axis columns 140..142.
inline constexpr int VoltageAxisTopRow = 104;
inline constexpr int CurrentAxisColumn = 141;

// The vertical line of the mark reaches this many rows beyond the operating point.
inline constexpr int MarkOvershoot = 4;

struct Segment {
    Point from;
    Point to;
};

// The mark of the operating point at the scroll position: a vertical line from the voltage axis
// through the point, upwards for forward voltages and downwards for reverse ones, and a
// horizontal line from the current axis to the point. Thin lines leave out their end point.
struct OperatingPointMark {
    Segment vertical;
    Segment horizontal;
};
OperatingPointMark OperatingPointMarkAt(const SimulationState& state);
