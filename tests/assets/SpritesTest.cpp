/*
 * Compares the small sprites with their expected pixels in three ways. The 12 by 12 carriers and
 * ions are turned into rows of letters by gridCode and gridRow and matched against complete grids.
 * The 39 by 39 signs are sampled with rectangles through ExpectRegions. A last test covers the two
 * rings as a whole: their colours, their symmetry and their likeness to each other.
 */
#include "tests/assets/PictureRegions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {


// Matches the complete 32-bit value, alpha included, so a colour that is off by a single step
// already becomes '?'. No expected grid holds that letter, so such a pixel fails its row.
char gridCode(QRgb pixel)
{
    switch (pixel) {
    case 0xFF000000:
        return 'K';
    case 0xFFFD871C:
        return 'O';
    case 0xFF0080FF:
        return 'B';
    case 0xFFFFFFFF:
        return '.';
    default:
        return '?';
    }
}

// Builds the row from left to right as a std::string, so that EXPECT_EQ against a grid's const
// char* compares the text and not the pointers, and a failure prints both rows in full.
std::string gridRow(const QImage& image, int y)
{
    std::string row;
    for (int x = 0; x < image.width(); ++x)
        row += gridCode(image.pixel(x, y));
    return row;
}

} // namespace

TEST(Sprites, CarriersAndIonsArePaintedCellForCell)
{
    using Grid = std::array<const char*, 12>;
    struct Row {
        PictureKey key;
        const char* name;
        Grid grid;
    };
    // The round sprites are not quite symmetric, and the grids hold them to that: row 3 of the
    // electron ends in OKK., its row 8 in OOK. without a second K. Don't even them out.
    const Row rows[] = {
        {PictureKey::ElectronPicture,
         "ElectronPicture",
         {"...KKKKKK...", "..KKKKKKKK..", ".KKKOOOOOKK.", ".KKOOOOOOKK.", "KKOOOOOOOOKK", "KKOKKKKKKOKK",
          "KKOKKKKKKOKK", "KKOOOOOOOOKK", ".KKOOOOOOOK.", ".KKKOOOOKKK.", "..KKKKKKKK..", "...KKKKKK..."}},
        {PictureKey::HolePicture,
         "HolePicture",
         {"...KKKKKK...", "..KKKKKKKK..", ".KKKBBBBKKK.", ".KKBBKKBBKK.", "KKBBBKKBBBKK", "KKBKKKKKKBKK",
          "KKBKKKKKKBKK", "KKBBBKKBBBKK", ".KKBBKKBBBK.", ".KKKBBBBKKK.", "..KKKKKKKK..", "...KKKKKK..."}},
        {PictureKey::AcceptorIonPicture,
         "AcceptorIonPicture",
         {"KKKKKKKKKKKK", "KKKKKKKKKKKK", "KK........KK", "KK........KK", "KK........KK", "KK.KKKKKK.KK",
          "KK.KKKKKK.KK", "KK........KK", "KK........KK", "KK........KK", "KKKKKKKKKKKK", "KKKKKKKKKKKK"}},
        {PictureKey::DonorIonPicture,
         "DonorIonPicture",
         {"KKKKKKKKKKKK", "KKKKKKKKKKKK", "KK........KK", "KK...KK...KK", "KK...KK...KK", "KK.KKKKKK.KK",
          "KK.KKKKKK.KK", "KK...KK...KK", "KK...KK...KK", "KK........KK", "KKKKKKKKKKKK", "KKKKKKKKKKKK"}},
    };
    for (const Row& row : rows) {
        const QImage& image = picture(row.key);
        // Fatal, because the loop below reads 12 rows, and a smaller image would be read outside
        // its bounds.
        ASSERT_EQ(image.size(), QSize(12, 12)) << row.name;
        for (int y = 0; y < 12; ++y)
            EXPECT_EQ(gridRow(image, y), row.grid[y]) << row.name << " row " << y;
    }
}

TEST(Sprites, SignsShowTheirBarsAndRingRows)
{
    using enum PictureKey;
    // White rectangles beside the black ones fix where a bar or ring ends; black ones alone would
    // also pass if the shape were larger. Ring row 0 is black from column 14 to 23, with 14 white
    // columns on its left and 15 on its right, so it sits slightly off centre, while row 1 has 11
    // on both sides.
    const PictureRegion regions[] = {
        {PlusSignPicture, "plus: vertical bar", 17, 6, 22, 32, Black},
        {PlusSignPicture, "plus: horizontal bar", 6, 17, 32, 22, Black},
        {PlusSignPicture, "plus: above the bar", 6, 0, 38, 5, White},
        {PlusSignPicture, "plus: right of the bar", 33, 0, 38, 38, White},
        {PlusSignPicture, "plus: upper left corner", 0, 0, 16, 16, White},
        {PlusSignPicture, "plus: lower right corner", 23, 23, 38, 38, White},
        {MinusSignPicture, "minus: bar", 6, 17, 32, 22, Black},
        {MinusSignPicture, "minus: above the bar", 0, 0, 38, 16, White},
        {MinusSignPicture, "minus: below the bar", 0, 23, 38, 38, White},
        {MinusSignPicture, "minus: left of the bar", 0, 17, 5, 22, White},
        {MinusSignPicture, "minus: cut-off columns", 33, 0, 38, 38, White},
        {NegativeSpaceChargePicture, "ring row 0", 14, 0, 23, 0, Black},
        {NegativeSpaceChargePicture, "ring row 0, left", 0, 0, 13, 0, White},
        {NegativeSpaceChargePicture, "ring row 0, right", 24, 0, 38, 0, White},
        {NegativeSpaceChargePicture, "ring row 1", 11, 1, 27, 1, Black},
        {NegativeSpaceChargePicture, "ring row 1, left", 0, 1, 10, 1, White},
        {NegativeSpaceChargePicture, "ring row 1, right", 28, 1, 38, 1, White},
        {NegativeSpaceChargePicture, "ring row 2", 9, 2, 29, 2, Black},
        {NegativeSpaceChargePicture, "ring row 2, left", 0, 2, 8, 2, White},
        {NegativeSpaceChargePicture, "ring row 2, right", 30, 2, 38, 2, White},
        {NegativeSpaceChargePicture, "ring row 3", 8, 3, 30, 3, Black},
        {NegativeSpaceChargePicture, "ring row 3, left", 0, 3, 7, 3, White},
        {NegativeSpaceChargePicture, "ring row 3, right", 31, 3, 38, 3, White},
        {NegativeSpaceChargePicture, "ring rows 15-23, left", 0, 15, 3, 23, Black},
        {NegativeSpaceChargePicture, "ring rows 15-23, right", 35, 15, 38, 23, Black},
        {NegativeSpaceChargePicture, "inside rows 15-17", 4, 15, 34, 17, White},
        {NegativeSpaceChargePicture, "left of the bar", 4, 18, 7, 21, White},
        {NegativeSpaceChargePicture, "minus bar", 8, 18, 30, 21, Black},
        {NegativeSpaceChargePicture, "right of the bar", 31, 18, 34, 21, White},
        {NegativeSpaceChargePicture, "inside rows 22-23", 4, 22, 34, 23, White},
        {NegativeSpaceChargePicture, "inside, upper part", 8, 8, 30, 14, White},
        {PositiveSpaceChargePicture, "ring row 0", 14, 0, 23, 0, Black},
        {PositiveSpaceChargePicture, "ring row 0, right", 24, 0, 38, 0, White},
        {PositiveSpaceChargePicture, "ring row 3", 8, 3, 30, 3, Black},
        {PositiveSpaceChargePicture, "ring rows 15-23, left", 0, 15, 3, 23, Black},
        {PositiveSpaceChargePicture, "ring rows 15-23, right", 35, 15, 38, 23, Black},
        {PositiveSpaceChargePicture, "plus: horizontal bar", 8, 18, 30, 21, Black},
        {PositiveSpaceChargePicture, "plus: vertical bar", 18, 8, 21, 30, Black},
        {PositiveSpaceChargePicture, "above the vertical bar", 15, 4, 23, 7, White},
        {PositiveSpaceChargePicture, "upper left of the plus", 8, 8, 17, 17, White},
        {PositiveSpaceChargePicture, "lower right of the plus", 22, 22, 30, 30, White},
        {PositiveSpaceChargePicture, "below the vertical bar", 15, 31, 23, 34, White},
    };
    ExpectRegions(regions);
}

TEST(Sprites, RingsAreBlackAndWhiteWithTheLowerHalfMirroringTheUpper)
{
    // Whether a pixel within one pixel of (x, y) is black.
    const auto blackNear = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == Black)
                    return true;
        return false;
    };
    for (PictureKey key : {PictureKey::NegativeSpaceChargePicture, PictureKey::PositiveSpaceChargePicture}) {
        const QImage& image = picture(key);
        for (int y = 0; y < 39; ++y) {
            for (int x = 0; x < 39; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Rules out grey edge pixels, so the mirror check below has to deal with black and
                // white only.
                ASSERT_TRUE(pixel == Black || pixel == White) << "(" << x << ", " << y << ")";
                // Row y mirrors to row 38 - y, and one pixel of play is needed. The minus bar
                // fills rows 18 to 21, so its pixel (8, 21) mirrors to (8, 17), which is white,
                // but (8, 18) next to it is black. White pixels pass unchecked, yet both halves
                // are visited, so black missing from either half is noticed.
                EXPECT_TRUE(pixel == White || blackNear(image, x, 38 - y)) << "(" << x << ", " << y << ") has no mirror image";
            }
        }
    }
    // Outside the vertical bar both rings are the same.
    const QImage& negative = picture(PictureKey::NegativeSpaceChargePicture);
    const QImage& positive = picture(PictureKey::PositiveSpaceChargePicture);
    for (int y = 0; y < 39; ++y) {
        for (int x = 0; x < 39; ++x) {
            // The same rectangle as the plus sign's vertical bar in the table above. The
            // horizontal bar needs no exception, since both rings have it on columns 8 to 30 and
            // rows 18 to 21.
            const bool inVerticalBar = x >= 18 && x <= 21 && y >= 8 && y <= 30;
            EXPECT_TRUE(inVerticalBar || negative.pixel(x, y) == positive.pixel(x, y)) << "(" << x << ", " << y << ")";
        }
    }
}
