#pragma once

#include "model/SimulationState.h"

#include <ostream>

// Lets test failures show a point as (X, Y).
inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.X << ", " << point.Y << ')';
}
