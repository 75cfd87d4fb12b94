/*
 * Draws the band picture from the simulation state, which it only reads. Started picks between
 * fixed coordinates before contact and the curve tables afterwards. The tables must already hold
 * the curves of the present voltage, because they are not computed here. Pen settings carry over
 * from step to step, so later lines keep the black set earlier.
 */
#include "drawing/BandDiagram.h"

#include "drawing/QtPoints.h"
#include "model/Bias.h"
#include "model/Depletion.h"
#include "model/DiagramGeometry.h"
#include "toolkit/Canvas.h"

#include <array>

namespace {

const QColor clBlack(0, 0, 0);
const QColor clMoneyGreen(192, 220, 192);

// The P and N pieces before contact, with fixed coordinates.
void paintSeparatePieces(Canvas& canvas)
{
    canvas.setPenWidth(2);
    canvas.setPenColor(clBlack);
    for (const SeparatePiece& piece : {PPiece, NPiece}) {
        canvas.moveTo(piece.endLine, 0);
        canvas.lineTo(piece.endLine, SeparateLineBottom);
    }

    canvas.setPenWidth(3);
    for (const int y : {SeparateConductionY, SeparateValenceY}) {
        for (const SeparatePiece& piece : {PPiece, NPiece}) {
            canvas.moveTo(piece.bandLeft, y);
            canvas.lineTo(piece.bandRight, y);
        }
    }

    for (const SeparatePiece& piece : {PPiece, NPiece}) {
        for (int k = 0; k < SeparateDashCount; ++k) {
            // Dash 0 starts at the band's left end and dash 2 two periods further on; the gap is
            // the period less the dash length.
            const int x = piece.bandLeft + SeparateDashPeriod * k;
            canvas.setPenWidth(2);
            canvas.moveTo(x, piece.fermiY);
            canvas.lineTo(x + SeparateDashLength, piece.fermiY);
        }
    }
}

// The whole table as one chain of points.
std::array<QPoint, CurveTable::size()> chainOf(const CurveTable& table)
{
    std::array<QPoint, CurveTable::size()> chain;
    // The bound is inclusive, so the table must hold LastSample + 1 points.
    for (int i = 0; i <= LastSample; ++i)
        chain[static_cast<std::size_t>(i)] = toQPoint(table[i]);
    return chain;
}

void paintJunction(Canvas& canvas, const SimulationState& state)
{
    // 1. The depletion strip, only below conduction; its width follows the band level.
    if (!Conducts(state.ScrollPosition)) {
        // Filled first, so that the curves and the junction line are drawn over it.
        const DepletionEdges strip = DepletionEdgesAt(state);
        canvas.setBrushColor(clMoneyGreen);
        canvas.setBrushStyle(Qt::SolidPattern);
        canvas.fillRect(strip.left, DepletionStripTop, strip.right, 2 * state.CurveHalfHeight);
    }

    // 2. The band edges.
    canvas.setPenWidth(3);
    canvas.setPenColor(clBlack);
    canvas.polyline(chainOf(state.ConductionBand));
    canvas.polyline(chainOf(state.ValenceBand));

    // 3. The Fermi level, one dash over every other sample interval.
    canvas.setPenWidth(2);
    // Dash 1 joins samples 1 and 2, dash 2 samples 3 and 4, leaving 2 to 3 blank; 2 *
    // FermiDashCount must not exceed LastSample.
    for (int i = 1; i <= FermiDashCount; ++i) {
        canvas.moveTo(toQPoint(state.FermiLevel[2 * i - 1]));
        canvas.lineTo(toQPoint(state.FermiLevel[2 * i]));
    }

    // 4. The junction line.
    canvas.moveTo(state.CurveCentre.X, 0);
    // Integer halving makes the end even: a box 201 high has its centre at 100, so the line runs
    // to 200.
    canvas.lineTo(state.CurveCentre.X, 2 * state.CurveCentre.Y);
}

} // namespace

void PaintBandDiagram(Canvas& canvas, const SimulationState& state)
{
    if (state.Started == 0)
        paintSeparatePieces(canvas);
    else
        paintJunction(canvas, state);
}
