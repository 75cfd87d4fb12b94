#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

// The device pixels of the style's lines, which are one pixel thick in the
// design: each line is as many whole device pixels across as the device pixel
// ratio rounds to (at least one), around the line's middle, as the Canvas draws
// the window's own lines, so that it keeps one thickness along its length and
// every such line has the same; a filled area's edges lie on the device pixel
// edges nearest the design's. At ratio 1 and 2 these are the pixels that
// QPainter's aliased pens and fills give.
class DevicePixels {
public:
    explicit DevicePixels(const QPainter& painter)
        : toDevice_(painter.deviceTransform())
        , thickness_(std::max(1, static_cast<int>(std::lround(std::max(std::abs(toDevice_.m11()),
                                                                       std::abs(toDevice_.m12()))))))
    {
    }

    // The lines whose middles run along the edges of the rectangle, in the
    // painter's units; a single line where its width or height is 0. A pen
    // one pixel wide has its middle on the pixel's top left corner
    // (QPainter::drawRect(rect), drawLine), a filled pixel on its centre.
    QPainterPath frame(const QRectF& middles) const
    {
        const QPointF first = toDevice_.map(middles.topLeft());
        const QPointF last = toDevice_.map(middles.bottomRight());
        const QPoint topLeft(lineStart(std::min(first.x(), last.x())), lineStart(std::min(first.y(), last.y())));
        const QPoint bottomRight(lineStart(std::max(first.x(), last.x())), lineStart(std::max(first.y(), last.y())));
        const QRect outer(topLeft, QSize(bottomRight.x() - topLeft.x() + thickness_,
                                         bottomRight.y() - topLeft.y() + thickness_));
        const QRect inner = outer.adjusted(thickness_, thickness_, -thickness_, -thickness_);
        QPainterPath path;
        path.addRect(outer);
        if (!inner.isEmpty())
            path.addRect(inner);
        return toDevice_.inverted().map(path);
    }

    // What a fill of the rectangle covers, in the painter's units.
    QPainterPath area(const QRect& rect) const
    {
        const QRectF device = toDevice_.mapRect(QRectF(rect));
        QPainterPath path;
        path.addRect(QRectF(QPointF(std::floor(device.left() + 0.5), std::floor(device.top() + 0.5)),
                            QPointF(std::floor(device.right() + 0.5), std::floor(device.bottom() + 0.5))));
        return toDevice_.inverted().map(path);
    }

    // Paints the path's device pixels, each once, without antialiasing.
    static void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path, brush);
        painter.restore();
    }

private:
    // The first device pixel of a line whose middle lies at the device coordinate.
    int lineStart(qreal middle) const
    {
        return static_cast<int>(std::ceil(middle - thickness_ / 2.0));
    }

    QTransform toDevice_;
    int thickness_;
};

// The dotted rectangle that marks the control holding the keyboard focus:
// every other device pixel along the edges of the rectangle, in the given
// colour, its sides lines of the style's device pixels.
inline void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& color)
{
    const DevicePixels pixels(painter);
    DevicePixels::fill(painter, pixels.frame(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5)),
                       QBrush(color, Qt::Dense4Pattern));
}
