#pragma once

#include "model/SimulationState.h"

#include <QPoint>

// The model's points as the canvas takes them.
inline QPoint toQPoint(Point point)
{
    return {point.X, point.Y};
}
