#include "toolkit/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    if (!isVisible())
        return;
    const QRect part = area.intersected(geometry()).translated(-pos());
    if (!part.isEmpty() && std::ranges::find(uncovered_, part) == uncovered_.end())
        uncovered_.push_back(part);
}

bool PaintBox::onlyUncovered(const QRegion& region) const
{
    for (const QRect& part : region) {
        if (std::ranges::any_of(uncovered_, [&](const QRect& area) { return area.contains(part); }))
            continue;
        // Rectangles smaller in sum than the part cannot cover it.
        qint64 coverable = 0;
        for (const QRect& area : uncovered_) {
            const QRect overlap = area.intersected(part);
            coverable += qint64(overlap.width()) * overlap.height();
        }
        if (coverable < qint64(part.width()) * part.height())
            return false;
        QRegion rest(part);
        for (const QRect& area : uncovered_) {
            if (area.intersects(part))
                rest -= area;
        }
        if (!rest.isEmpty())
            return false;
    }
    return true;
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
    // Everything marked for repainting under the box is painted now.
    const bool fromDrawing = onlyUncovered(event->region());
    uncovered_.clear();
    QPainter painter(this);
    if (!fromDrawing) {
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
