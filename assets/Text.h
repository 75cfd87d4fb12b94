#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <initializer_list>

// Text in the pictures.

// A font of the pictures' faces, the first of them that is installed.
QFont pictureFont();

// A run of glyphs in one font and colour. Its pen starts at the offset from the first run's
// pen, on that run's baseline.
struct GlyphRun {
    QString text;
    QFont font;
    QRgb colour;
    QPoint offset;
};

// Glyph runs set on white, cut to their ink: the pixels that are not white.
struct Ink {
    QImage image;
    QPoint pen; // where the first run's pen started, in the image
};
Ink inkOf(std::initializer_list<GlyphRun> runs);
