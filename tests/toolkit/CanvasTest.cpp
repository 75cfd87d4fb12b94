/*
 * Draws with Canvas on small white images and reads the pixels back, to pin down exactly which
 * ones lines and rectangles cover. A helper opens the canvas on a painter, sets pen and brush to
 * red, runs the steps of the test and closes it. A second helper reduces one row or column to its
 * first and last red pixel. The last test works without the helpers, because it needs one canvas
 * across two paints.
 */
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

// qRgb gives full opacity, as does reading a pixel of an RGB32 image, so the two can be compared
// directly.
const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

// Runs drawing on a fresh canvas over a white 40 x 40 image.
QImage draw(const std::function<void(Canvas&)>& steps, Canvas&& canvas = Canvas())
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    canvas.begin(&painter, Qt::white);
    // The colours are set after begin, because begin replaces the brush colour with the one passed
    // to it.
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::red);
    steps(canvas);
    canvas.end();
    return image;
}

// The pixels of one row or column that are red, as (first, last); (-1, -1) if none.
std::pair<int, int> redSpan(const QImage& image, int fixed, bool row)
{
    // Only the outermost red pixels are kept, so a gap between them would not show in the result.
    int first = -1;
    int last = -1;
    for (int i = 0; i < (row ? image.width() : image.height()); ++i) {
        if ((row ? image.pixel(i, fixed) : image.pixel(fixed, i)) == red) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

} // namespace

TEST(Canvas, ThinLineLeavesOutItsEndPoint)
{
    const QImage right = draw([](Canvas& c) { c.moveTo(10, 5); c.lineTo(20, 5); });
    EXPECT_EQ(redSpan(right, 5, true), std::make_pair(10, 19));
    // The end point is left out in whichever direction the line runs: going left from 20 to 10,
    // pixel 20 is painted and pixel 10 is not.
    const QImage left = draw([](Canvas& c) { c.moveTo(20, 5); c.lineTo(10, 5); });
    EXPECT_EQ(redSpan(left, 5, true), std::make_pair(11, 20));
    const QImage up = draw([](Canvas& c) { c.moveTo(7, 30); c.lineTo(7, 25); });
    EXPECT_EQ(redSpan(up, 7, false), std::make_pair(26, 30));
    const QImage down = draw([](Canvas& c) { c.moveTo(7, 25); c.lineTo(7, 30); });
    EXPECT_EQ(redSpan(down, 7, false), std::make_pair(25, 29));
}

TEST(Canvas, ThinLineOfZeroLengthPaintsNothing)
{
    const QImage image = draw([](Canvas& c) { c.moveTo(10, 10); c.lineTo(10, 10); });
    EXPECT_EQ(redSpan(image, 10, true), std::make_pair(-1, -1));
}

TEST(Canvas, WideLinesAreCentredOnTheirLine)
{
    struct Row {
        int width;
        std::pair<int, int> rows;
    };
    // An even width cannot be centred exactly, and the extra row lies above: width 2 at y 20
    // covers rows 19 and 20, width 3 covers 19 to 21.
    for (const Row& row : {Row{2, {19, 20}}, Row{3, {19, 21}}}) {
        const QImage image = draw([&](Canvas& c) { c.setPenWidth(row.width); c.moveTo(10, 20); c.lineTo(30, 20); });
        EXPECT_EQ(redSpan(image, 20, false), row.rows) << "width " << row.width;
    }
}

TEST(Canvas, LineToMovesTheCurrentPositionPolylineDoesNot)
{
    const QPoint chain[] = {{0, 30}, {39, 30}};
    const QImage image = draw([&](Canvas& c) {
        c.moveTo(5, 2);
        c.lineTo(5, 10);       // current position now (5, 10)
        c.polyline(chain);     // neither uses nor moves it
        c.lineTo(15, 10);
    });
    // The second line starts at (5, 10) and stops before 15, hence 5 to 14. Had the polyline moved
    // the position, it would have started at (39, 30).
    EXPECT_EQ(redSpan(image, 10, true), std::make_pair(5, 14));
    EXPECT_EQ(redSpan(image, 30, true), std::make_pair(0, 38));
}

TEST(Canvas, FillRectIncludesLeftAndTopExcludesRightAndBottom)
{
    const QImage image = draw([](Canvas& c) { c.fillRect(5, 6, 9, 12); });
    // Columns 5 to 8 are 9 - 5 = 4 pixels wide, so rectangles that share an edge value neither
    // overlap nor leave a gap.
    EXPECT_EQ(redSpan(image, 6, true), std::make_pair(5, 8));
    EXPECT_EQ(redSpan(image, 5, false), std::make_pair(6, 11));
    EXPECT_EQ(image.pixel(5, 12), white);
}

TEST(Canvas, KeepsPenAndBrushBetweenPaintsButResetsTheBrushColour)
{
    Canvas canvas;
    QImage first(4, 4, QImage::Format_RGB32);
    QPainter painter(&first);
    canvas.begin(&painter, Qt::white);
    canvas.setPenWidth(3);
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::green);
    canvas.end();
    painter.end();

    QImage second(4, 4, QImage::Format_RGB32);
    QPainter again(&second);
    // The same canvas on another painter: the pen's width and colour survive, while the green
    // brush gives way to the colour passed here.
    canvas.begin(&again, QColor(166, 202, 240));
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.penColor(), QColor(Qt::red));
    EXPECT_EQ(canvas.brushColor(), QColor(166, 202, 240));
    canvas.end();
}
