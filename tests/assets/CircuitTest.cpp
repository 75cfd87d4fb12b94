/*
 * Checks the drawn circuit pictures pixel by pixel against fixed coordinates. Plain rectangles of
 * the circuit and the reversed battery are listed in a table, the slanting sides of the diode are
 * measured column by column, and the two dashed strips are compared with a formula. The tests
 * share no changing state and can run in any order, but the diode test relies on the same wire
 * rows and bar columns that the table states.
 */
#include "tests/assets/PictureRegions.h"

#include <gtest/gtest.h>

namespace {

// Opaque red; the alpha byte is part of the comparison, so a translucent red would fail.
constexpr QRgb Red = 0xFFFF0000;

} // namespace

// Black regions pin down the strokes and the white ones beside them pin down their edges, so a
// stroke that is one pixel too thick or shifted fails as well.
TEST(Circuit, WiresPlatesAndSignsStandOnTheirRowsAndColumns)
{
    using enum PictureKey;
    // The numbers are first column, first row, last column, last row, with both ends included: the
    // top wire at rows 27 to 28 is two pixels thick. The reversed battery is the circuit's battery
    // mirrored: column x goes to 112 - x and row y to y - 121. The short plate at columns 98 to
    // 101 and rows 142 to 159 thus lands at columns 11 to 14 and rows 21 to 38. Moving a plate or
    // the plus sign in one picture therefore means changing both groups of rows.
    const PictureRegion regions[] = {
        {CircuitPicture, "blank rows above the diode", 0, 0, 189, 15, White},
        {CircuitPicture, "top wire", 12, 27, 178, 28, Black},
        {CircuitPicture, "above the top wire, left", 12, 26, 82, 26, White},
        {CircuitPicture, "below the top wire, right", 106, 29, 176, 29, White},
        {CircuitPicture, "left of the left wire", 11, 27, 11, 151, White},
        {CircuitPicture, "left wire", 12, 27, 13, 151, Black},
        {CircuitPicture, "inside the loop", 14, 40, 176, 127, White},
        {CircuitPicture, "right wire", 177, 27, 178, 151, Black},
        {CircuitPicture, "right of the right wire", 179, 0, 189, 175, White},
        {CircuitPicture, "bottom wire, left part", 12, 150, 93, 151, Black},
        {CircuitPicture, "bottom wire, right part", 98, 150, 178, 151, Black},
        {CircuitPicture, "below the bottom wire", 12, 152, 90, 175, White},
        {CircuitPicture, "gap between the plates", 94, 128, 97, 175, White},
        {CircuitPicture, "diode: anode bar", 83, 16, 85, 39, Black},
        {CircuitPicture, "left of the anode bar, above the wire", 82, 16, 82, 26, White},
        {CircuitPicture, "left of the anode bar, below the wire", 82, 29, 82, 39, White},
        {CircuitPicture, "below the diode", 83, 40, 105, 45, White},
        {CircuitPicture, "diode: cathode bar", 103, 16, 105, 39, Black},
        {CircuitPicture, "right of the cathode bar", 106, 16, 106, 26, White},
        {CircuitPicture, "upper side meets the cathode bar", 102, 25, 102, 26, Black},
        {CircuitPicture, "lower side meets the cathode bar", 102, 29, 102, 30, Black},
        {CircuitPicture, "above the apex", 102, 16, 102, 24, White},
        {CircuitPicture, "below the apex", 102, 31, 102, 39, White},
        {CircuitPicture, "long plate", 91, 131, 93, 170, Black},
        {CircuitPicture, "long plate: top end", 92, 130, 92, 130, Black},
        {CircuitPicture, "long plate: bottom end", 92, 171, 92, 171, Black},
        {CircuitPicture, "beside the long plate's top end", 91, 130, 91, 130, White},
        {CircuitPicture, "beside the long plate's bottom end", 93, 171, 93, 171, White},
        {CircuitPicture, "above the long plate", 89, 129, 93, 129, White},
        {CircuitPicture, "below the long plate", 91, 172, 93, 175, White},
        {CircuitPicture, "short plate", 98, 142, 101, 159, Black},
        {CircuitPicture, "short plate: end rows", 99, 141, 100, 141, Black},
        {CircuitPicture, "short plate: end rows", 99, 160, 100, 160, Black},
        {CircuitPicture, "short plate: corners", 98, 141, 98, 141, White},
        {CircuitPicture, "short plate: corners", 101, 160, 101, 160, White},
        {CircuitPicture, "above the short plate", 98, 140, 101, 140, White},
        {CircuitPicture, "right of the short plate", 102, 141, 110, 149, White},
        {CircuitPicture, "plus: horizontal stroke", 83, 130, 88, 131, Black},
        {CircuitPicture, "plus: vertical stroke", 85, 128, 86, 133, Black},
        {CircuitPicture, "plus: upper left", 83, 128, 84, 129, White},
        {CircuitPicture, "plus: lower right", 87, 132, 88, 133, White},
        {CircuitPicture, "around the plus", 82, 127, 89, 127, White},
        {ReversedBatteryPicture, "wire left of the short plate", 0, 29, 14, 30, Black},
        {ReversedBatteryPicture, "wire between the plates", 15, 29, 18, 30, White},
        {ReversedBatteryPicture, "wire right of the long plate", 19, 29, 46, 30, Black},
        {ReversedBatteryPicture, "above and below the wire", 0, 28, 10, 28, White},
        {ReversedBatteryPicture, "above and below the wire", 22, 31, 46, 31, White},
        {ReversedBatteryPicture, "short plate", 11, 21, 14, 38, Black},
        {ReversedBatteryPicture, "short plate: end rows", 12, 20, 13, 20, Black},
        {ReversedBatteryPicture, "short plate: end rows", 12, 39, 13, 39, Black},
        {ReversedBatteryPicture, "short plate: corners", 11, 20, 11, 20, White},
        {ReversedBatteryPicture, "short plate: corners", 14, 39, 14, 39, White},
        {ReversedBatteryPicture, "above the short plate", 11, 0, 14, 19, White},
        {ReversedBatteryPicture, "long plate", 19, 10, 21, 49, Black},
        {ReversedBatteryPicture, "long plate: end rows", 20, 9, 20, 9, Black},
        {ReversedBatteryPicture, "long plate: end rows", 20, 50, 20, 50, Black},
        {ReversedBatteryPicture, "long plate: beside the ends", 19, 9, 19, 9, White},
        {ReversedBatteryPicture, "long plate: beside the ends", 21, 50, 21, 50, White},
        {ReversedBatteryPicture, "above the long plate", 19, 0, 21, 8, White},
        {ReversedBatteryPicture, "bottom row", 0, 51, 46, 51, White},
        {ReversedBatteryPicture, "plus: horizontal stroke", 24, 9, 29, 10, Black},
        {ReversedBatteryPicture, "plus: vertical stroke", 26, 7, 27, 12, Black},
        {ReversedBatteryPicture, "plus: upper left", 24, 7, 25, 8, White},
        {ReversedBatteryPicture, "plus: lower right", 28, 11, 29, 12, White},
        {ReversedBatteryPicture, "left of the plates", 0, 0, 10, 27, White},
    };
    ExpectRegions(regions);
}

// The sides are slanted, so rectangles cannot describe them. The test fixes their thickness,
// direction and lack of gaps but leaves the exact row in each column open.
TEST(Circuit, DiodeSidesAreTwoToThreePixelsThickAndSlopeToTheCathode)
{
    const QImage& image = picture(PictureKey::CircuitPicture);
    // One row outside the anode bar, which covers rows 16 to 39, so the first column passes if its
    // side starts within the bar's height.
    int previousUpper = 15;
    int previousLower = 40;
    // The columns between the two bars: the anode bar ends at 85 and the cathode bar starts at
    // 103.
    for (int x = 86; x <= 102; ++x) {
        // Runs of black above and below the wire, which crosses rows 27-28.
        int upperFirst = -1, upperLast = -1, lowerFirst = -1, lowerLast = -1;
        // Stops at row 26, just above the wire; including row 27 would count the wire as part of
        // the side.
        for (int y = 14; y <= 26; ++y)
            if (image.pixel(x, y) == Black) {
                // The first black row is kept, while the last is overwritten until the scan ends;
                // -1 means that none was found.
                upperFirst = upperFirst < 0 ? y : upperFirst;
                upperLast = y;
            }
        // Starts just below the wire, for the same reason.
        for (int y = 29; y <= 41; ++y)
            if (image.pixel(x, y) == Black) {
                lowerFirst = lowerFirst < 0 ? y : lowerFirst;
                lowerLast = y;
            }
        // A missing side ends the test here, before its -1 could be used as a row in the pixel
        // checks below.
        ASSERT_GE(upperFirst, 0) << "column " << x;
        ASSERT_GE(lowerFirst, 0) << "column " << x;
        // First to last row inclusive, hence the + 1: rows 25 and 26 give a thickness of 2. White
        // pixels in between are counted too, which is why the gap loops follow.
        EXPECT_GE(upperLast - upperFirst + 1, 2) << "column " << x;
        EXPECT_LE(upperLast - upperFirst + 1, 3) << "column " << x;
        EXPECT_GE(lowerLast - lowerFirst + 1, 2) << "column " << x;
        EXPECT_LE(lowerLast - lowerFirst + 1, 3) << "column " << x;
        // Equal rows are allowed: the upper side drops at most 10 rows, from 16 to 25 or 26, over
        // 17 columns, so it has to stay level in places.
        EXPECT_GE(upperFirst, previousUpper) << "the upper side descends, column " << x;
        EXPECT_LE(lowerLast, previousLower) << "the lower side rises, column " << x;
        previousUpper = upperFirst;
        previousLower = lowerLast;
        // Catches a white pixel inside a run, such as black, white, black, which would still
        // measure 3.
        for (int y = upperFirst; y <= upperLast; ++y)
            EXPECT_EQ(image.pixel(x, y), Black) << "gap in the upper side at (" << x << ", " << y << ")";
        for (int y = lowerFirst; y <= lowerLast; ++y)
            EXPECT_EQ(image.pixel(x, y), Black) << "gap in the lower side at (" << x << ", " << y << ")";
    }
}

// Both strips are 15 pixels thick and follow one dash formula, applied to the column in the
// horizontal strip and to the row in the vertical one.
TEST(Circuit, StripsCarryEightPixelDashesWithAWhiteBottomLeftPixel)
{
    // Each period of 16 pixels is 8 red, then 8 white, and the dashes stop after 97 periods, at
    // offset 1552. Offset 1543 is still white, since 1543 % 16 is 7 only for red pixels up to that
    // offset's own dash end; offset 1544 starts the last white half.
    const auto expected = [](int offset) { return offset < 16 * 97 && offset % 16 < 8 ? Red : White; };

    const QImage& horizontal = picture(PictureKey::HorizontalStripPicture);
    // This corner lies in the first red dash, so it is an exception to the formula and the loop
    // below has to allow for it. From column 1552 to 2999 the strip is plain white.
    EXPECT_EQ(horizontal.pixel(0, 14), White) << "the bottom-left pixel sets the transparent colour";
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 3000; ++x)
            ASSERT_EQ(horizontal.pixel(x, y), x == 0 && y == 14 ? White : expected(x))
                << "horizontal strip at (" << x << ", " << y << ")";

    const QImage& vertical = picture(PictureKey::VerticalStripPicture);
    // No exception is needed here: 1551 % 16 is 15, which already falls in the white half of the
    // last period.
    EXPECT_EQ(vertical.pixel(0, 1551), White) << "the bottom-left pixel sets the transparent colour";
    // The strip is exactly 97 periods high, so the formula's limit is not reached. The assertion
    // stops at the first wrong pixel instead of reporting up to 23280 of them.
    for (int y = 0; y < 1552; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(vertical.pixel(x, y), expected(y)) << "vertical strip at (" << x << ", " << y << ")";
}
