#include "toolkit/Picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent)
    : Control(parent)
{
}

void Picture::setPicture(const QImage& image, bool transparent)
{
    shown_ = image;
    if (transparent && !image.isNull()) {
        shown_ = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x) {
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}
