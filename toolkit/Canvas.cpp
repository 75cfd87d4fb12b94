#include "toolkit/Canvas.h"

#include <QPainter>
#include <QPen>

#include <vector>

void Canvas::begin(QPainter* painter, const QColor& parentColor)
{
    painter_ = painter;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    brushColor_ = parentColor;
}

void Canvas::end()
{
    painter_ = nullptr;
}

void Canvas::applyPen()
{
    if (penWidth_ <= 1) {
        // A flat cap leaves out the end point, as the line rule wants.
        painter_->setPen(QPen(penColor_, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    } else {
        painter_->setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void Canvas::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint target(x, y);
    if (target != position_ || penWidth_ > 1) {
        applyPen();
        painter_->drawLine(position_, target);
    }
    position_ = target;
}

void Canvas::polyline(const Point* points, int count)
{
    std::vector<QPoint> chain;
    chain.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        chain.emplace_back(points[i].X, points[i].Y);
    applyPen();
    painter_->drawPolyline(chain.data(), count);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top || brushStyle_ == Qt::NoBrush)
        return;
    painter_->fillRect(QRect(left, top, right - left, bottom - top), QBrush(brushColor_, brushStyle_));
}
