/*
 * Builds the two lines from the axes to the operating point for the scroll position last applied.
 */
#include "model/OperatingPoint.h"

OperatingPointMark OperatingPointMarkAt(const SimulationState& state)
{
    const int p = state.ScrollPosition;
    const Point point = state.IvPoints[p];
    // Rows grow downwards: position 8 reaches row 45 - 4 = 41, position -30 row 115 + 4 = 119.
    const int overshoot = p >= 0 ? -MarkOvershoot : MarkOvershoot;
    return {
        {{point.X, VoltageAxisTopRow}, {point.X, point.Y + overshoot}},
        {{CurrentAxisColumn, point.Y}, point},
    };
}
