#pragma once

#include <QColor>
#include <QPoint>

#include <span>

class QPainter;

// The drawing surface handed to a paint handler. It keeps its pen and brush
// from one paint to the next, except that each paint starts with the brush
// colour of the paint box's parent, and it tracks a current position.
//
// Pixel rules: a line of width 1 paints every pixel from its start up to, but
// not including, its end point; wider lines are centred on the geometric line
// with round ends and joins. A filled rectangle includes its left and top
// edges and excludes its right and bottom edges.
//
// Drawn at a device pixel ratio other than 1 (a high-density screen, a scaled
// view), the same calls draw shapes at the device's resolution: a line keeps
// the rows or columns it covers at ratio 1, scaled, with a thickness of whole
// device pixels that is the same along its length, and a rectangle's edges
// fall on whole device pixels.
class Canvas {
public:
    void begin(QPainter* painter, const QColor& parentColor);
    void end();

    void setPenWidth(int width) { penWidth_ = width; }
    void setPenColor(const QColor& color) { penColor_ = color; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }
    void setBrushStyle(Qt::BrushStyle style) { brushStyle_ = style; }
    int penWidth() const { return penWidth_; }
    QColor penColor() const { return penColor_; }
    QColor brushColor() const { return brushColor_; }

    void moveTo(int x, int y) { moveTo(QPoint(x, y)); }
    void lineTo(int x, int y) { lineTo(QPoint(x, y)); }
    void moveTo(QPoint point);
    void lineTo(QPoint point);
    // The open chain through all points; the current position is neither used nor moved.
    void polyline(std::span<const QPoint> points);
    void fillRect(int left, int top, int right, int bottom);

private:
    void drawChain(std::span<const QPoint> chain);
    void drawScaledChain(std::span<const QPoint> chain);

    QPainter* painter_ = nullptr;
    qreal ratio_ = 1;
    int penWidth_ = 1;
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
    QPoint position_;
};
