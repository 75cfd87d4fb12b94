#pragma once

#include "model/SimulationState.h"

// How the band diagram is drawn, in PaintBox1 pixels.

// Before contact: the P and N pieces apart, each with flat band edges and its own dashed Fermi
// level. Fixed numbers, which agree with the curve tables of the flat-band level in the
// diagram's stored size.

// The band edges of both pieces.
inline constexpr int SeparateConductionY = 110;
inline constexpr int SeparateValenceY = 210;

// The vertical lines at the pieces' facing ends run down to this row.
inline constexpr int SeparateLineBottom = 321;

struct SeparatePiece {
    int endLine;   // column of the vertical line at the end facing the other piece
    int bandLeft;  // the band edges run from this column...
    int bandRight; // ...to this one
    int fermiY;    // row of the Fermi level
};
inline constexpr SeparatePiece PPiece = {410, 0, 409, 180};
inline constexpr SeparatePiece NPiece = {423, 423, 833, 140};

// Each Fermi level: dashes of this length and period from the piece's left band end.
inline constexpr int SeparateDashLength = 9;
inline constexpr int SeparateDashPeriod = 18;
inline constexpr int SeparateDashCount = 23;

// After contact the depletion strip runs from this row down to row 2·CurveHalfHeight.
inline constexpr int DepletionStripTop = 2;

// After contact the Fermi level is dashed over every other sample interval of its table, from
// sample 1 to sample LastSample.
inline constexpr int FermiDashCount = LastSample / 2;
