#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The dotted rectangle that marks the control holding the keyboard focus:
// every other pixel along the edges of the rectangle, in the given colour.
inline void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& color)
{
    const QBrush dots(color, Qt::Dense4Pattern);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, dots);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, dots);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), dots);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), dots);
}
