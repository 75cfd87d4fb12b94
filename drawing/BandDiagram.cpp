#include "drawing/BandDiagram.h"

#include "toolkit/Canvas.h"

namespace {

const QColor clBlack(0, 0, 0);
const QColor clMoneyGreen(192, 220, 192);

// The P and N pieces before contact, with fixed coordinates.
void paintSeparatePieces(Canvas& canvas)
{
    canvas.setPenWidth(2);
    canvas.setPenColor(clBlack);
    canvas.moveTo(410, 0);
    canvas.lineTo(410, 321);
    canvas.moveTo(423, 0);
    canvas.lineTo(423, 321);

    canvas.setPenWidth(3);
    for (const int y : {110, 210}) {
        canvas.moveTo(0, y);
        canvas.lineTo(409, y);
        canvas.moveTo(423, y);
        canvas.lineTo(833, y);
    }

    struct FermiDashes {
        int firstX;
        int y;
    };
    for (const FermiDashes piece : {FermiDashes{0, 180}, FermiDashes{423, 140}}) {
        for (int k = 0; k <= 22; ++k) {
            canvas.setPenWidth(2);
            canvas.moveTo(piece.firstX + 18 * k, piece.y);
            canvas.lineTo(piece.firstX + 18 * k + 9, piece.y);
        }
    }
}

void paintJunction(Canvas& canvas, const SimulationState& state, int scrollPosition)
{
    // 1. The depletion strip, only below 0.7 V; its width follows the band level.
    if (scrollPosition < 7) {
        const int halfWidth = 2 * (state.BandLevel - 8);
        canvas.setBrushColor(clMoneyGreen);
        canvas.setBrushStyle(Qt::SolidPattern);
        canvas.fillRect(state.CurveCentre.X + halfWidth, 2, state.CurveCentre.X - halfWidth, 2 * state.CurveHalfHeight);
    }

    // 2. The band edges.
    canvas.setPenWidth(3);
    canvas.setPenColor(clBlack);
    canvas.polyline(state.ConductionBand.data(), state.ConductionBand.size());
    canvas.polyline(state.ValenceBand.data(), state.ValenceBand.size());

    // 3. The Fermi level, one dash over every other sample interval.
    canvas.setPenWidth(2);
    for (int i = 1; i <= 50; ++i) {
        canvas.moveTo(state.FermiLevel[2 * i - 1].X, state.FermiLevel[2 * i - 1].Y);
        canvas.lineTo(state.FermiLevel[2 * i].X, state.FermiLevel[2 * i].Y);
    }

    // 4. The junction line.
    canvas.moveTo(state.CurveCentre.X, 0);
    canvas.lineTo(state.CurveCentre.X, 2 * state.CurveCentre.Y);
}

} // namespace

void PaintBandDiagram(Canvas& canvas, const SimulationState& state, int scrollPosition)
{
    if (state.Started == 0)
        paintSeparatePieces(canvas);
    else
        paintJunction(canvas, state, scrollPosition);
}
