#pragma once

#include "assets/Pictures.h"

#include <QImage>
#include <QPoint>

#include <cmath>

// Drawing functions behind picture(); each returns a new opaque RGB32 image
// drawn at the given device pixel ratio.

inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb White = 0xFFFFFFFF;

// A white picture being drawn at a device pixel ratio. Positions are in the
// picture's own pixels, those of its design at ratio 1, the cells. A block of
// cells covers, from the device pixel on which its first edge falls, as many
// device pixels as it has cells times the ratio, rounded: blocks of one size
// have one size wherever they lie, so a line of the design keeps one
// thickness along its length, and lines of one width have one width. Cells
// filled one after the other in a grid cover the device pixels between their
// edges. At ratio 1 a cell is one pixel.
class PictureCanvas {
public:
    PictureCanvas(int width, int height, qreal ratio);

    qreal ratio() const { return ratio_; }
    QImage& image() { return image_; }

    // The device pixel on which the edge at a design position falls.
    int edge(double design) const { return static_cast<int>(std::floor(design * ratio_ + 0.5)); }
    // The design position of a device pixel's centre; at ratio 1 the pixel itself.
    double designOf(int device) const { return (device + 0.5) / ratio_ - 0.5; }
    // The device position of a design position, in the same measure.
    double deviceOf(double design) const { return (design + 0.5) * ratio_ - 0.5; }
    // The design cell in which a device pixel's centre lies.
    int cellOf(int device) const { return static_cast<int>(std::floor((device + 0.5) / ratio_)); }

    // Moves the design's origin for the cells filled after it.
    void translate(QPoint offset) { origin_ += offset; }
    QPoint origin() const { return origin_; }

    // Fills the cells from (left, top) to (right, bottom), inclusive.
    void fillCells(int left, int top, int right, int bottom, QRgb colour);
    // The device pixels that a run of cells covers.
    int extent(int cells) const;

    // The picture, marked with its ratio.
    QImage finish();

private:
    QImage image_;
    qreal ratio_;
    QPoint origin_;
};

// Sprites.cpp: carriers, ions, voltage signs and space-charge signs.
QImage drawSprite(PictureKey key, qreal ratio);

// Circuit.cpp: the circuit, the reversed battery and the two current strips.
QImage drawCircuitPart(PictureKey key, qreal ratio);

// CurrentVoltageChart.cpp
QImage drawCurrentVoltagePicture(qreal ratio);

// ConcentrationCharts.cpp: the seven concentration charts.
QImage drawConcentrationChart(PictureKey key, qreal ratio);

// A white image of the given size in device pixels.
QImage whiteImage(int width, int height);
