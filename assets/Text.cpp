/*
 * Turns text into pixels along two independent paths. Glyph runs are painted on a white scratch
 * image, whose non-white pixels then decide the crop. Outlines are instead mapped straight onto a
 * target box and filled through the caller's painter.
 */
#include "assets/Text.h"

#include "assets/PictureDrawing.h"
#include "fonts/ProgramFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>

QFont pictureFont()
{
    return programFont(ProgramFace::Sans);
}

namespace {

// The bounding box of the pixels that are not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

Ink inkOf(std::initializer_list<GlyphRun> runs)
{
    // Room for every run's advance and line height, and a margin of one em all round for the
    // ink that reaches beyond them.
    QRect lines;
    int margin = 0;
    for (const GlyphRun& run : runs) {
        const QFontMetrics metrics(run.font);
        lines |= QRect(run.offset.x(), run.offset.y() - metrics.ascent(), metrics.horizontalAdvance(run.text),
                       metrics.height());
        margin = std::max(margin, metrics.height());
    }
    const QPoint pen(margin - lines.left(), margin - lines.top());

    QImage scratch = whiteImage(lines.width() + 2 * margin, lines.height() + 2 * margin);
    {
        // The inner block ends this painter before the scratch image is scanned and copied.
        QPainter painter(&scratch);
        for (const GlyphRun& run : runs) {
            painter.setPen(QColor::fromRgb(run.colour));
            painter.setFont(run.font);
            painter.drawText(pen + run.offset, run.text);
        }
    }
    const QRect ink = inkBounds(scratch);
    // The pen moves into the cropped image's coordinates and may be negative: pen (20, 20) with
    // ink from (21, 8) gives (-1, 12). Without ink the rectangle is null, so the whole scratch
    // image is copied.
    return {scratch.copy(ink), pen - ink.topLeft()};
}

void fillOutline(QPainter& painter, const QPainterPath& outline, const QRect& box, bool upright)
{
    const QRectF ink = outline.boundingRect();
    const qreal length = upright ? box.width() : box.height();
    const qreal height = upright ? box.height() : box.width();

    QTransform fit;
    fit.scale(length / ink.width(), height / ink.height());
    // Applied to points before the scaling, so the ink's corner lands on the origin.
    fit.translate(-ink.left(), -ink.top());
    // Turned, (x, y) goes to (left + y, bottom + 1 - x). With top 10 and height 20, bottom is 29,
    // so the text runs from 30 up to 10.
    const QTransform place = upright ? QTransform::fromTranslate(box.left(), box.top())
                                     : QTransform(0, -1, 1, 0, box.left(), box.bottom() + 1);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath((fit * place).map(outline));
    painter.restore();
}
