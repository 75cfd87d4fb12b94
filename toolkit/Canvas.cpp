#include "toolkit/Canvas.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

void Canvas::begin(QPainter* painter, const QColor& parentColor)
{
    painter_ = painter;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    ratio_ = painter_->deviceTransform().m11();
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

// A position at which a device pixel boundary lies, in the canvas's pixels.
qreal snapped(qreal position, qreal ratio)
{
    return std::floor(position * ratio + 0.5) / ratio;
}

} // namespace

void Canvas::drawScaledChain(std::span<const QPoint> chain)
{
    // At ratio 1 a line of width w covers the w rows (or columns) from w / 2
    // before the line's own: its centre lies half a pixel below the line when
    // w is odd. The same centre at the device's resolution, with the nearest
    // whole number of device pixels as the thickness.
    const int deviceWidth = std::max(1, static_cast<int>(std::lround(penWidth_ * ratio_)));
    const qreal centreShift = penWidth_ % 2 == 1 ? 0.5 : 0.0;
    std::vector<QPointF> points;
    points.reserve(chain.size());
    for (const QPoint& point : chain)
        points.emplace_back(point.x() + centreShift, point.y() + centreShift);
    const bool thin = penWidth_ == 1;
    if (thin && chain.size() > 1) {
        // A thin line covers its first pixel whole and stops before its end
        // point's: both ends move back half a pixel along the line.
        const auto halfStep = [](QPoint from, QPoint to) {
            const QPoint step = to - from;
            const int length = std::max(std::abs(step.x()), std::abs(step.y()));
            return length == 0 ? QPointF() : QPointF(step) * (0.5 / length);
        };
        points.front() -= halfStep(chain[0], chain[1]);
        points.back() -= halfStep(chain[chain.size() - 2], chain[chain.size() - 1]);
    }
    const Qt::PenCapStyle cap = thin ? Qt::FlatCap : Qt::RoundCap;
    QPen pen(penColor_, deviceWidth / ratio_, Qt::SolidLine, cap, Qt::RoundJoin);
    // One device pixel as a cosmetic pen: Qt draws a line that thin fainter
    // in proportion to its width, and the width in the canvas's pixels times
    // a ratio such as 0,9 comes out a rounding below one device pixel.
    if (deviceWidth == 1) {
        pen.setWidth(1);
        pen.setCosmetic(true);
    }
    painter_->setPen(pen);
    painter_->drawPolyline(points.data(), static_cast<int>(points.size()));
}

void Canvas::drawChain(std::span<const QPoint> chain)
{
    if (ratio_ != 1) {
        drawScaledChain(chain);
        return;
    }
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
    if (ratio_ != 1) {
        const QPointF topLeft(snapped(left, ratio_), snapped(top, ratio_));
        const QPointF bottomRight(snapped(right, ratio_), snapped(bottom, ratio_));
        painter_->fillRect(QRectF(topLeft, bottomRight), QBrush(brushColor_, brushStyle_));
        return;
    }
    painter_->fillRect(QRect(left, top, right - left, bottom - top), QBrush(brushColor_, brushStyle_));
}
