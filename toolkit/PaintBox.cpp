#include "toolkit/PaintBox.h"

#include "toolkit/OneEvent.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <span>

PaintBox::PaintBox(QWidget* parent)
    : Control(parent)
{
}

void PaintBox::repaintNow()
{
    // Within a walk a repaint of the whole window, held for another box,
    // may already have run the handler after this request.
    OneEvent::apply(this, OneEvent::What::Repaint, [this, runs = handlerRuns_] {
        if (handlerRuns_ != runs)
            return;
        drawingValid_ = false;
        repaint();
    });
}

void PaintBox::uncovered(const QRect& area)
{
    if (!isVisible())
        return;
    const QRect part = area.intersected(geometry()).translated(-pos());
    // Inside a band marked before pictures moved in it, an area adds nothing.
    const auto inside = [&part](const QRect& band) { return band.contains(part); };
    if (!part.isEmpty() && std::ranges::none_of(bands_, inside) && std::ranges::find(uncovered_, part) == uncovered_.end())
        uncovered_.push_back(part);
}

void PaintBox::uncoveredBand(const QRect& band)
{
    uncovered(band);
    const QRect part = band.intersected(geometry()).translated(-pos());
    if (isVisible() && !part.isEmpty())
        bands_.push_back(part);
}

namespace {

// The union of rectangles, merged pairwise: a region grown one rectangle at
// a time costs time in the square of their number.
QRegion unionOf(std::span<const QRect> rects)
{
    if (rects.size() == 1)
        return QRegion(rects.front());
    const std::size_t half = rects.size() / 2;
    return unionOf(rects.first(half)) + unionOf(rects.subspan(half));
}

} // namespace

bool PaintBox::onlyUncovered(const QRegion& region) const
{
    // Rectangles smaller in sum than the region cannot cover it: a repaint
    // of the whole box is told at once.
    qint64 uncoveredArea = 0;
    for (const QRect& area : uncovered_)
        uncoveredArea += qint64(area.width()) * area.height();
    qint64 regionArea = 0;
    for (const QRect& part : region)
        regionArea += qint64(part.width()) * part.height();
    return !uncovered_.empty() && regionArea <= uncoveredArea && (region - unionOf(uncovered_)).isEmpty();
}

void PaintBox::runHandler(QPainter& painter)
{
    ++handlerRuns_;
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
    bands_.clear();
    QPainter painter(this);
    if (!fromDrawing) {
        // A repaint, or the system asking: the handler draws, and what it
        // drew before may be out of date.
        drawingValid_ = false;
        runHandler(painter);
        return;
    }
    // Kept at the ratio the box is painted at: the screen's, or a scaled view's.
    const qreal ratio = painter.deviceTransform().m11();
    if (!drawingValid_ || drawing_.size() != size() * ratio || drawing_.devicePixelRatio() != ratio) {
        if (drawing_.size() != size() * ratio || drawing_.devicePixelRatio() != ratio) {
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
