#pragma once

#include "model/IndexedArray.h"
#include "model/Roster.h"

#include <cstdint>

// A point in pixels, X then Y.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// The band curves have one point per sample across the diagram, samples 0..LastSample.
inline constexpr int LastSample = 100;
using CurveTable = IndexedArray<Point, 0, LastSample>;

// A Left for each electron and hole, Carriers[1..20].
using MobileLefts = IndexedArray<std::int32_t, MobileCarriers.first, MobileCarriers.last>;

// The band level of flat band edges (before START, and at 0.7 V), and of equilibrium, where
// the formation of the junction ends.
inline constexpr std::int32_t FlatBandLevel = 7;
inline constexpr std::int32_t EquilibriumBandLevel = 0;

// Everything the handlers remember between events. One instance is owned by
// the main window; a freshly constructed state is all zeros, as before the
// window's creation handler runs.
struct SimulationState {
    std::int32_t BandLevel = 0;      // 7 = flat bands, 0 = equilibrium, else the scroll position
    std::int32_t PreviousLevel = 0;  // scroll position at the end of the previous bias change
    std::int32_t Started = 0;        // 1 between START and STOP
    std::int32_t FlowPhase = 0;      // 1..8, phase of the current strips; 0 before the first tick
    std::int32_t ScrollPosition = 0; // the scroll position the handlers last applied; 0 before START

    // Geometry of the band diagram, refreshed by ComputeBandCurves.
    std::int32_t CurveWidth = 0;
    std::int32_t CurveHalfHeight = 0;
    Point CurveCentre;

    // Band curve tables.
    CurveTable BaseCurve;
    CurveTable ConductionBand;
    CurveTable ValenceBand;
    CurveTable FermiLevel;

    // Operating point of each scroll position on the current-voltage graph.
    IndexedArray<Point, -30, 10> IvPoints;

    // Equilibrium Left of the roster electrons and holes.
    MobileLefts HomeLeft;
};

// The start values, set in this order by the window's creation handler.
void SetStartLevels(SimulationState& state);
void FillHomeLeft(SimulationState& state);
void FillIvPoints(SimulationState& state);
