#include "assets/PictureDrawing.h"
#include "assets/Pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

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

void drawShape(QPainter& painter, const QPolygon& polygon, QRgb fill, QRgb outline)
{
    painter.setPen(QColor::fromRgb(outline));
    painter.setBrush(QColor::fromRgb(fill));
    painter.drawPolygon(polygon);
}

// The artwork on a transparent background, in palette colours only.
QImage drawArtwork()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An angular yellow block on the left, its side in olive shade.
    drawShape(painter, QPolygon({QPoint(10, 3), QPoint(14, 6), QPoint(14, 29), QPoint(10, 26)}), Olive, Black);
    drawShape(painter, QPolygon({QPoint(1, 7), QPoint(10, 3), QPoint(10, 26), QPoint(1, 30)}), Yellow, Black);
    // A globe at the lower right: teal sea, green land, a grey gleam, a
    // dark-blue rim.
    painter.setPen(QColor::fromRgb(Navy));
    painter.setBrush(QColor::fromRgb(Teal));
    painter.drawEllipse(QRect(15, 15, 16, 16));
    drawShape(painter, QPolygon({QPoint(18, 19), QPoint(22, 17), QPoint(24, 20), QPoint(21, 23), QPoint(22, 27), QPoint(19, 25)}),
              Green, Green);
    drawShape(painter, QPolygon({QPoint(26, 22), QPoint(29, 21), QPoint(29, 26), QPoint(26, 28)}), Green, Green);
    painter.fillRect(QRect(25, 17, 2, 2), QColor::fromRgb(Silver));
    // A lightning bolt at the upper right.
    drawShape(painter,
              QPolygon({QPoint(24, 0), QPoint(31, 0), QPoint(26, 5), QPoint(29, 5), QPoint(18, 14), QPoint(22, 7), QPoint(19, 7)}),
              Yellow, Black);
    return image;
}

} // namespace

QIcon programIcon()
{
    const QImage artwork = drawArtwork();
    const QList<QRgb> palette(StandardPalette.begin(), StandardPalette.end());
    QPixmap pixmap = QPixmap::fromImage(artwork.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither));
    pixmap.setMask(QBitmap::fromImage(artwork.createAlphaMask(Qt::ThresholdAlphaDither)));
    return QIcon(pixmap);
}
