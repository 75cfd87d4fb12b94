#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QPixmap>

#include <set>

TEST(ProgramIcon, Is32By32InTheSixteenStandardColoursWithAMask)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));

    const QPixmap pixmap = icon.pixmap(QSize(32, 32));
    ASSERT_EQ(pixmap.size(), QSize(32, 32));
    const QImage mask = pixmap.mask().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(mask.isNull()) << "the icon has a transparency mask";

    const std::set<QRgb> palette = {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool shown = mask.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_EQ(qAlpha(image.pixel(x, y)), shown ? 255 : 0) << "(" << x << ", " << y << ")";
            if (!shown)
                continue;
            ++opaque;
            colours.insert(image.pixel(x, y));
            EXPECT_TRUE(palette.contains(image.pixel(x, y))) << "(" << x << ", " << y << ") is no standard colour";
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_LT(opaque, 32 * 32) << "some of the icon is transparent";
    // Yellow, olive, green, teal, dark blue and black all appear.
    for (QRgb colour : {qRgb(0xFF, 0xFF, 0x00), qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x00, 0x80, 0x80),
                        qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x00, 0x00)})
        EXPECT_TRUE(colours.contains(colour)) << std::hex << colour;
}

namespace {

// The window icon as ARGB, for comparison with the icon theme's sizes.
QImage windowIcon()
{
    return programIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A pixel of the 32-px drawing whose eight neighbours have its colour: its
// whole grid unit is that colour at every size.
bool insideOneColour(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint neighbour(x + dx, y + dy);
            if (image.rect().contains(neighbour) && image.pixel(neighbour) != image.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(ProgramIcon, ThemeSizesShowTheWindowIconsDrawing)
{
    const QImage small = windowIcon();
    for (int size : {32, 48, 64, 128, 256}) {
        const QImage icon = programIconImage(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        const double scale = size / 32.0;
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!insideOneColour(small, x, y))
                    continue;
                ++compared;
                const QRgb expected = small.pixel(x, y);
                const QRgb seen = icon.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale));
                if (qAlpha(expected) == 0 ? qAlpha(seen) != 0 : seen != expected)
                    ++differing;
            }
        }
        // Smooth and hard edges may disagree on a unit where a shape is one
        // or two units thin.
        EXPECT_GT(compared, 300) << size;
        EXPECT_LE(differing, compared / 100) << size << " px: " << differing << " of " << compared << " units differ";
    }
    const QImage smallest = programIconImage(16);
    EXPECT_EQ(smallest.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(smallest.pixel(0, 0)), 0);
    EXPECT_EQ(smallest.pixel(3, 8), qRgb(0xFF, 0xFF, 0x00)) << "the yellow block";
}

// An enlarged 32-px bitmap would repeat each pixel over a whole grid unit
// (or blur it): the icon's edges are drawn at each size instead.
TEST(ProgramIcon, ThemeSizesDrawTheirEdgesAtTheirOwnResolution)
{
    for (int size : {64, 128, 256}) {
        const QImage icon = programIconImage(size);
        const int unit = size / 32;
        // The yellow block's left outline on its middle row: one unit of
        // solid black from the block's first unit on, no blur on either side.
        const int row = int(16.5 * unit);
        for (int x = 0; x < 4 * unit; ++x) {
            const QRgb expected = x < unit ? qRgba(0, 0, 0, 0) : x < 2 * unit ? qRgb(0, 0, 0) : qRgb(0xFF, 0xFF, 0x00);
            EXPECT_EQ(icon.pixel(x, row), expected) << size << " px at (" << x << ", " << row << ")";
        }
        // Slanted edges step inside the grid units.
        int stepsInsideUnits = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 1; x < size; ++x) {
                if (x % unit != 0 && icon.pixel(x, y) != icon.pixel(x - 1, y))
                    ++stepsInsideUnits;
            }
        }
        EXPECT_GT(stepsInsideUnits, 4 * size) << size;
    }
}
