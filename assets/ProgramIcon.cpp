#include "assets/PictureDrawing.h"
#include "assets/Pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace {

// The standard 16-colour palette, and the entries the artwork uses.
constexpr std::array<QRgb, 16> StandardPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

constexpr QRgb Green = StandardPalette[2];
constexpr QRgb Olive = StandardPalette[3];
constexpr QRgb Navy = StandardPalette[4];
constexpr QRgb Teal = StandardPalette[6];
constexpr QRgb Silver = StandardPalette[7];
constexpr QRgb Yellow = StandardPalette[11];

// Fills a polygon and draws its outline with the painter's pen width.
void drawShape(QPainter& painter, const QPolygon& polygon, QRgb fill, QRgb outline)
{
    QPen pen = painter.pen();
    pen.setColor(QColor::fromRgb(outline));
    painter.setPen(pen);
    painter.setBrush(QColor::fromRgb(fill));
    painter.drawPolygon(polygon);
}

// The artwork on a transparent background, in palette colours only, drawn on
// a grid of 32 x 32 units at `size` pixels. Unsmoothed, at 32 px, it has
// hard edges: the window icon. Smoothed, every outline is one unit wide but
// at least one pixel, and lies on whole pixels as in the 32-px drawing, so
// the edges stay crisp from 16 px up.
QImage drawArtwork(int size, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const qreal outlineWidth = std::max(1.0, 32.0 / size);
    if (smooth) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        painter.translate(outlineWidth / 2, outlineWidth / 2);
    }
    painter.setPen(QPen(Qt::black, outlineWidth));
    // An angular yellow block on the left, its side in olive shade.
    drawShape(painter, QPolygon({QPoint(10, 3), QPoint(14, 6), QPoint(14, 29), QPoint(10, 26)}), Olive, Black);
    drawShape(painter, QPolygon({QPoint(1, 7), QPoint(10, 3), QPoint(10, 26), QPoint(1, 30)}), Yellow, Black);
    // A globe at the lower right: teal sea, green land, a grey gleam, a
    // dark-blue rim.
    painter.setPen(QPen(QColor::fromRgb(Navy), outlineWidth));
    painter.setBrush(QColor::fromRgb(Teal));
    painter.drawEllipse(QRect(15, 15, 16, 16));
    drawShape(painter, QPolygon({QPoint(18, 19), QPoint(22, 17), QPoint(24, 20), QPoint(21, 23), QPoint(22, 27), QPoint(19, 25)}),
              Green, Green);
    drawShape(painter, QPolygon({QPoint(26, 22), QPoint(29, 21), QPoint(29, 26), QPoint(26, 28)}), Green, Green);
    drawShape(painter, QPolygon({QPoint(25, 17), QPoint(26, 17), QPoint(26, 18), QPoint(25, 18)}), Silver, Silver);
    // A lightning bolt at the upper right.
    drawShape(painter,
              QPolygon({QPoint(24, 0), QPoint(31, 0), QPoint(26, 5), QPoint(29, 5), QPoint(18, 14), QPoint(22, 7), QPoint(19, 7)}),
              Yellow, Black);
    return image;
}

} // namespace

QIcon programIcon()
{
    const QImage artwork = drawArtwork(32, false);
    const QList<QRgb> palette(StandardPalette.begin(), StandardPalette.end());
    QPixmap pixmap = QPixmap::fromImage(artwork.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither));
    pixmap.setMask(QBitmap::fromImage(artwork.createAlphaMask(Qt::ThresholdAlphaDither)));
    return QIcon(pixmap);
}

QImage programIconImage(int size)
{
    return drawArtwork(size, true);
}
