#include "drawing/OperatingPoint.h"

#include "drawing/QtPoints.h"
#include "model/OperatingPoint.h"
#include "toolkit/Canvas.h"

void PaintOperatingPoint(Canvas& canvas, const SimulationState& state)
{
    // 1. A thin red pen.
    canvas.setPenWidth(1);
    canvas.setPenColor(QColor(255, 0, 0));

    // 2. The mark of the present position.
    const OperatingPointMark mark = OperatingPointMarkAt(state);

    // 3. From the voltage axis through the point, 3 pixels beyond it.
    canvas.moveTo(toQPoint(mark.vertical.from));
    canvas.lineTo(toQPoint(mark.vertical.to));

    // 4. From the current axis to the point.
    canvas.moveTo(toQPoint(mark.horizontal.from));
    canvas.lineTo(toQPoint(mark.horizontal.to));
}
