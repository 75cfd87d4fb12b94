/*
 * Checks the operating-point mark by comparing the full set of pure red pixels in the painted
 * image with a set built from straight runs. Column and Row make the runs, Both joins them, and
 * RedPixels collects what was painted. Comparing whole sets makes a stray red pixel fail as surely
 * as a missing one.
 */
#include "drawing/OperatingPoint.h"
#include "tests/drawing/PainterImage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr QRgb Red = 0xFF0000;

using Pixels = std::set<std::pair<int, int>>;

Pixels RedPixels(const QImage& image)
{
    Pixels red;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) == Red)
                red.emplace(x, y);
        }
    }
    return red;
}

// Both ends are included, so rows 27 to 104 give 78 pixels.
Pixels Column(int x, int fromRow, int toRow)
{
    Pixels pixels;
    for (int y = fromRow; y <= toRow; ++y)
        pixels.emplace(x, y);
    return pixels;
}

Pixels Row(int y, int fromColumn, int toColumn)
{
    Pixels pixels;
    for (int x = fromColumn; x <= toColumn; ++x)
        pixels.emplace(x, y);
    return pixels;
}

Pixels Both(Pixels a, const Pixels& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

// Operating points set by hand, away from the real curve: the mark goes wherever the state's
// table says, from the axes at column 141 and row 104.
TEST(OperatingPointPainter, MarksThePointOfTheStatesPosition)
{
    // The row run stops one column short of the point, at 61 or 179, since the column run already
    // holds that pixel.
    struct Case {
        const char* name;
        int position;
        Point point;
        Pixels red;
    };
    const Case cases[] = {
        {"forward: upwards, 3 rows beyond the point", 3, {60, 30}, Both(Column(60, 27, 104), Row(30, 61, 141))},
        {"reverse: downwards, 3 rows beyond the point", -2, {180, 150}, Both(Column(180, 104, 153), Row(150, 141, 179))},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps the previous case's point out of the table.
        SimulationState state;
        state.IvPoints[c.position] = c.point;
        state.ScrollPosition = c.position;
        EXPECT_EQ(RedPixels(PaintOnImage(PaintOperatingPoint, state, 289, 209)), c.red) << c.name;
    }
}
