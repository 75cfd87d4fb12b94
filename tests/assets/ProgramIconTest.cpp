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
