// Writes the program icon at one size as a PNG file:
//
//   write_program_icon [--on-white] SIZE FILE
//
// Without --on-white: the artwork on transparent, filling the size (the
// desktop's icon theme, the .exe, the installed page's icons). With it: the
// artwork on opaque white inside the circle that a platform may cut out of
// the icon (the page's maskable icons, the home-screen icon of an iPad).
#include "assets/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// Whether every drawn pixel of `artwork`, placed at (offset, offset) on an
// icon of `size`, lies within the circle of 40 % of the size around the
// icon's middle: the part of a maskable icon that every platform's shape keeps.
bool withinSafeCircle(const QImage& artwork, int offset, int size)
{
    const double middle = size / 2.0;
    const double radius = size * 0.4;
    for (int y = 0; y < artwork.height(); ++y)
        for (int x = 0; x < artwork.width(); ++x) {
            const double dx = offset + x + 0.5 - middle;
            const double dy = offset + y + 0.5 - middle;
            if (qAlpha(artwork.pixel(x, y)) != 0 && dx * dx + dy * dy > radius * radius)
                return false;
        }
    return true;
}

// The artwork at the largest multiple of its 32-unit grid (so that its
// outlines stay on whole pixels) that lies within the safe circle, centred
// on white.
QImage iconOnWhite(int size)
{
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(Qt::white);
    for (int artworkSize = size / 32 * 32; artworkSize >= 32; artworkSize -= 32) {
        const QImage artwork = programIconImage(artworkSize);
        const int offset = (size - artworkSize) / 2;
        if (withinSafeCircle(artwork, offset, size)) {
            QPainter(&icon).drawImage(offset, offset, artwork);
            return icon;
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const bool onWhite = argc == 4 && std::strcmp(argv[1], "--on-white") == 0;
    if (argc != 3 && !onWhite) {
        std::fprintf(stderr, "usage: write_program_icon [--on-white] SIZE FILE\n");
        return 2;
    }
    const char* sizeText = argv[argc - 2];
    const char* file = argv[argc - 1];
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(sizeText).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        std::fprintf(stderr, "write_program_icon: the size must be a positive number: %s\n", sizeText);
        return 2;
    }
    const QImage icon = onWhite ? iconOnWhite(size) : programIconImage(size);
    if (icon.isNull()) {
        std::fprintf(stderr, "write_program_icon: %d px is too small for the icon on white\n", size);
        return 2;
    }
    if (!icon.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "write_program_icon: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
