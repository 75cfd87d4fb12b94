#pragma once

#include "model/SimulationState.h"
#include "toolkit/Canvas.h"

#include <QImage>
#include <QPainter>

// What a painter draws from a state onto a white image of the given size.
inline QImage PaintOnImage(void (*painter)(Canvas&, const SimulationState&), const SimulationState& state, int width,
                           int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter qpainter(&image);
    Canvas canvas;
    canvas.begin(&qpainter, Qt::white);
    painter(canvas, state);
    canvas.end();
    return image;
}

// The colour of one pixel without its alpha.
inline QRgb PixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}
