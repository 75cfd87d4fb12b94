#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>

// Text in the pictures, which becomes pixels in one of two ways: as hinted glyphs, cut to
// their ink and set where the ink belongs; or as outlines stretched so that their ink fills a
// given box exactly.

// A font of the pictures' face: the program's own sans face.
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

// Fills the outline in black with anti-aliased edges, stretched so that its ink fills the box:
// upright, or turned to read from bottom to top.
void fillOutline(QPainter& painter, const QPainterPath& outline, const QRect& box, bool upright);
