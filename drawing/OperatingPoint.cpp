#include "drawing/OperatingPoint.h"

#include "toolkit/Canvas.h"

void PaintOperatingPoint(Canvas& canvas, const SimulationState& state, int scrollPosition)
{
    // 1. A thin red pen.
    canvas.setPenWidth(1);
    canvas.setPenColor(QColor(255, 0, 0));

    // 2. The operating point of the present position.
    const int p = scrollPosition;
    const Point point = state.IvPoints[p];

    // 3. From the voltage axis through the point, 3 pixels beyond it.
    canvas.moveTo(point.X, 104);
    canvas.lineTo(point.X, p >= 0 ? point.Y - 4 : point.Y + 4);

    // 4. From the current axis to the point.
    canvas.moveTo(141, point.Y);
    canvas.lineTo(point.X, point.Y);
}
