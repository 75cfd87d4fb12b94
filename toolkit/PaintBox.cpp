#include "toolkit/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : Control(parent)
{
}

void PaintBox::repaintNow()
{
    drawingValid_ = false;
    repaint();
}

void PaintBox::uncovered(const QRect& area)
{
    if (isVisible())
        uncovered_ += area.intersected(geometry()).translated(-pos());
}

void PaintBox::runHandler(QPainter& painter)
{
    canvas_.begin(&painter, parentColor());
    if (onPaint)
        onPaint(canvas_);
    canvas_.end();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    const bool onlyUncovered = (event->region() - uncovered_).isEmpty();
    uncovered_ -= event->region();
    QPainter painter(this);
    if (!onlyUncovered) {
        // A repaint, or the system asking: the handler draws, and what it
        // drew before may be out of date.
        drawingValid_ = false;
        runHandler(painter);
        return;
    }
    const qreal ratio = devicePixelRatio();
    if (!drawingValid_ || drawing_.size() != size() * ratio) {
        if (drawing_.size() != size() * ratio) {
            drawing_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            drawing_.setDevicePixelRatio(ratio);
        }
        drawing_.fill(Qt::transparent);
        QPainter onDrawing(&drawing_);
        runHandler(onDrawing);
        drawingValid_ = true;
    }
    painter.drawImage(0, 0, drawing_);
}
