#pragma once

#include "model/IndexedArray.h"

#include <cstdint>

// A point in pixels, X then Y.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Everything the handlers remember between events. One instance is owned by
// the main window; a freshly constructed state is all zeros, as before the
// window's creation handler runs.
struct SimulationState {
    std::int32_t BandLevel = 0;     // 7 = flat bands, 0 = equilibrium, else the scroll position
    std::int32_t PreviousLevel = 0; // scroll position at the end of the previous bias change
    std::int32_t Started = 0;       // 1 between START and STOP
    std::int32_t FlowPhase = 0;     // 1..8, phase of the current strips; 0 before the first tick

    // Geometry of the band diagram, refreshed by ComputeBandCurves.
    std::int32_t CurveWidth = 0;
    std::int32_t CurveHalfHeight = 0;
    Point CurveCentre;

    // Band curve tables, one point per sample across the diagram.
    IndexedArray<Point, 0, 100> BaseCurve;
    IndexedArray<Point, 0, 100> ConductionBand;
    IndexedArray<Point, 0, 100> ValenceBand;
    IndexedArray<Point, 0, 100> FermiLevel;

    // Operating point of each scroll position on the current-voltage graph.
    IndexedArray<Point, -30, 10> IvPoints;

    // Equilibrium Left of the roster electrons (1..10) and holes (11..20).
    IndexedArray<std::int32_t, 1, 20> HomeLeft;
};

// The start values, set in this order by the window's creation handler.
void SetStartLevels(SimulationState& state);
void FillHomeLeft(SimulationState& state);
void FillIvPoints(SimulationState& state);
