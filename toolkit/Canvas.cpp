#include "toolkit/Canvas.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>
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

namespace {

// The pixels of a one-pixel line from `from` towards `to`, end point excluded.
void addThinLine(std::vector<QPoint>& pixels, QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        pixels.push_back(at);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

} // namespace

void Canvas::drawChain(std::span<const QPoint> chain)
{
    if (penWidth_ > 1) {
        painter_->setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_->drawPolyline(chain.data(), static_cast<int>(chain.size()));
        return;
    }
    std::vector<QPoint> pixels;
    for (std::size_t i = 1; i < chain.size(); ++i)
        addThinLine(pixels, chain[i - 1], chain[i]);
    painter_->setPen(QPen(penColor_, 1));
    painter_->drawPoints(pixels.data(), static_cast<int>(pixels.size()));
}

void Canvas::moveTo(QPoint point)
{
    position_ = point;
}

void Canvas::lineTo(QPoint point)
{
    const QPoint line[] = {position_, point};
    drawChain(line);
    position_ = point;
}

void Canvas::polyline(std::span<const QPoint> points)
{
    drawChain(points);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top || brushStyle_ == Qt::NoBrush)
        return;
    painter_->fillRect(QRect(left, top, right - left, bottom - top), QBrush(brushColor_, brushStyle_));
}
