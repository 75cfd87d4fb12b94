#pragma once

#include "model/SimulationState.h"

#include <cstdint>

// Pixels the band edges are raised at profile abscissa x (-10 at the P edge, +10 at the N edge)
// for the present BandLevel and CurveHalfHeight; a negative value lowers them.
std::int32_t BandEdgeDisplacementAt(const SimulationState& state, long double x);

// Pixels the Fermi level is raised at profile abscissa x for the present BandLevel and CurveHalfHeight.
std::int32_t FermiDisplacementAt(const SimulationState& state, long double x);

// Refreshes the curve geometry from PaintBox1's size and fills BaseCurve, ConductionBand,
// ValenceBand and FermiLevel for the present BandLevel.
void ComputeBandCurves(SimulationState& state, int paintBoxWidth, int paintBoxHeight);
