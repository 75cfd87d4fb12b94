/*
 * Checks the drawn current-voltage picture pixel by pixel: axes, ticks, both branches of the curve
 * and the labels. The tests either hand a table of one-colour rectangles to ExpectRegions or read
 * through chart() and compare the black rows, black columns or ink bounds they find with expected
 * numbers. Rows count from the top, so a smaller row lies higher. The other positions refer to the
 * voltage axis on rows 103 to 105 and the current axis on columns 138 to 140.
 */
#include "tests/assets/PictureRegions.h"

#include <gtest/gtest.h>

#include <QRect>

#include <cstdlib>
#include <vector>

namespace {

using enum PictureKey;

// Runs again for each pixel the helpers read, so the speed of these tests depends on picture()
// handing back a kept drawing.
QImage chart()
{
    return picture(PictureKey::CurrentVoltagePicture);
}

// The rows (or columns) of one column (or row) that are black.
std::vector<int> blackRowsOfColumn(int x, int top, int bottom)
{
    std::vector<int> rows;
    // Rows are collected in ascending order, so front() is the topmost black row and back() the
    // lowest. A column without black gives an empty vector, on which neither may be called.
    for (int y = top; y <= bottom; ++y)
        if (chart().pixel(x, y) == Black)
            rows.push_back(y);
    return rows;
}

// Both ends are included, so range(41, 48) has eight values. Comparing it with a list of black
// pixels checks the ends and the absence of gaps at once.
std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int value = first; value <= last; ++value)
        values.push_back(value);
    return values;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QRect& window)
{
    // Starts as a null rectangle, which QRect's union ignores, so the first ink pixel alone sets
    // the bounds. A window without ink returns it still null, and the search for the decimal point
    // relies on that.
    QRect bounds;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (chart().pixel(x, y) != White)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(CurrentVoltageChart, AxesAreThreePixelsThickWithRoundedEnds)
{
    // The middle row runs from column 0 to 276 and its two neighbours only from 1 to 275, which
    // rounds the ends; the white corner pixels fail if the ends turn square.
    const PictureRegion regions[] = {
        {CurrentVoltagePicture, "voltage axis", 1, 103, 275, 105, Black},
        {CurrentVoltagePicture, "voltage axis, middle row ends", 0, 104, 0, 104, Black},
        {CurrentVoltagePicture, "voltage axis, middle row ends", 276, 104, 276, 104, Black},
        {CurrentVoltagePicture, "voltage axis, rounded left end", 0, 103, 0, 103, White},
        {CurrentVoltagePicture, "voltage axis, rounded left end", 0, 105, 0, 105, White},
        {CurrentVoltagePicture, "voltage axis, rounded right end", 276, 103, 276, 103, White},
        {CurrentVoltagePicture, "voltage axis, rounded right end", 276, 105, 276, 105, White},
        {CurrentVoltagePicture, "right of the voltage axis", 277, 100, 282, 110, White},
        {CurrentVoltagePicture, "current axis", 138, 5, 140, 204, Black},
        {CurrentVoltagePicture, "current axis, middle column ends", 139, 4, 139, 4, Black},
        {CurrentVoltagePicture, "current axis, middle column ends", 139, 205, 139, 205, Black},
        {CurrentVoltagePicture, "current axis, rounded top end", 138, 4, 138, 4, White},
        {CurrentVoltagePicture, "current axis, rounded top end", 140, 4, 140, 4, White},
        {CurrentVoltagePicture, "current axis, rounded bottom end", 138, 205, 138, 205, White},
        {CurrentVoltagePicture, "current axis, rounded bottom end", 140, 205, 140, 205, White},
        {CurrentVoltagePicture, "above the current axis", 136, 0, 142, 3, White},
        {CurrentVoltagePicture, "below the current axis", 136, 206, 142, 206, White},
    };
    ExpectRegions(regions);
}

TEST(CurrentVoltageChart, TicksAreTwoPixelsLongAtTheScaleMarks)
{
    // The axis fills rows 103 to 105, so a tick takes rows 106 and 107 and row 108 is white again.
    // A white pixel on either side catches a tick wider than one column.
    for (int x : {163, 188, 212, 235}) {
        EXPECT_EQ(chart().pixel(x, 106), Black) << "tick below the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x, 107), Black) << "tick below the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x, 108), White) << "tick below the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x - 1, 106), White) << "tick below the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x + 1, 107), White) << "tick below the voltage axis at column " << x;
    }
    for (int x : {108, 78, 48}) {
        EXPECT_EQ(chart().pixel(x, 101), Black) << "tick above the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x, 102), Black) << "tick above the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x, 100), White) << "tick above the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x - 1, 102), White) << "tick above the voltage axis at column " << x;
        EXPECT_EQ(chart().pixel(x + 1, 101), White) << "tick above the voltage axis at column " << x;
    }
    // From the axis centre on row 104 the ticks go up in steps of 16 rows and down in steps of 20.
    // By the labels, 10 stands at row 72 but -10 at row 124, so a step is worth 5 above and 10
    // below.
    for (int y : {88, 72, 56, 40, 24, 124, 144}) {
        EXPECT_EQ(chart().pixel(136, y), Black) << "current tick at row " << y;
        EXPECT_EQ(chart().pixel(137, y), Black) << "current tick at row " << y;
        EXPECT_EQ(chart().pixel(135, y), White) << "current tick at row " << y;
        EXPECT_EQ(chart().pixel(136, y - 1), White) << "current tick at row " << y;
        EXPECT_EQ(chart().pixel(137, y + 1), White) << "current tick at row " << y;
    }
}

TEST(CurrentVoltageChart, ReverseBranchRunsOnRows112To113AndBendsIntoTheOrigin)
{
    // The white strip above the branch stops at column 127 because the bend already blackens row
    // 111 from column 128 on.
    const PictureRegion regions[] = {
        {CurrentVoltagePicture, "flat reverse branch", 11, 112, 128, 113, Black},
        {CurrentVoltagePicture, "row 112 up to column 131", 129, 112, 131, 112, Black},
        {CurrentVoltagePicture, "before the branch", 0, 110, 10, 115, White},
        {CurrentVoltagePicture, "above the flat branch", 11, 111, 127, 111, White},
        {CurrentVoltagePicture, "below the branch", 11, 114, 137, 116, White},
        {CurrentVoltagePicture, "row 113 ends at column 128", 129, 113, 137, 113, White},
    };
    ExpectRegions(regions);
    // The bend, row by row between the branch and the current axis.
    struct Span {
        int row, first, last;
    };
    for (const Span& span : {Span{111, 128, 133}, Span{110, 131, 134}, Span{109, 133, 135}, Span{108, 134, 136},
                             Span{107, 135, 137}, Span{106, 136, 137}}) {
        std::vector<int> columns;
        // Searches the whole width up to the current axis, so a stray black pixel far from the
        // bend also breaks the comparison.
        for (int x = 11; x <= 137; ++x)
            if (chart().pixel(x, span.row) == Black)
                columns.push_back(x);
        EXPECT_EQ(columns, range(span.first, span.last)) << "row " << span.row;
    }
}

TEST(CurrentVoltageChart, ForwardBranchLiesOnRow102AndRisesThroughTheOperatingPoints)
{
    // The empty area above the top end starts at column 176 because the box of the I/mA label
    // reaches to column 175.
    const PictureRegion regions[] = {
        {CurrentVoltagePicture, "flat forward branch", 141, 102, 215, 102, Black},
        {CurrentVoltagePicture, "above the flat branch", 141, 101, 212, 101, White},
        {CurrentVoltagePicture, "the knee starts", 213, 101, 213, 101, Black},
        {CurrentVoltagePicture, "(223, 86), 0.7 V", 223, 86, 223, 86, Black},
        {CurrentVoltagePicture, "(235, 44), 0.8 V", 235, 44, 235, 44, Black},
        {CurrentVoltagePicture, "top end", 243, 10, 244, 10, Black},
        {CurrentVoltagePicture, "nothing above the top end", 176, 0, 282, 9, White},
        {CurrentVoltagePicture, "right of the top end", 245, 10, 282, 30, White},
    };
    ExpectRegions(regions);
    // The curve rows of the operating points of 0.7 V and 0.8 V.
    const std::vector<int> at223 = blackRowsOfColumn(223, 14, 100);
    ASSERT_FALSE(at223.empty());
    EXPECT_EQ(at223.front(), 85);
    // The run starts at row 85 and may end at 89 or 90, so it is five or six rows tall and holds
    // the 0.7 V point on row 86.
    EXPECT_GE(at223.back(), 89);
    EXPECT_LE(at223.back(), 90);
    // Stopping at row 100 keeps the flat branch and the axis out of the list.
    EXPECT_EQ(blackRowsOfColumn(235, 14, 100), range(41, 48));
    EXPECT_EQ(blackRowsOfColumn(219, 14, 100).front(), 97) << "the knee reaches row 97 at column 219";
    // A steep rise of about 3.6 rows per column between the knee and the end.
    int previousTop = 97;
    // previousTop begins with row 97, the top at column 219, and then follows the curve. The top
    // end lies on row 10 in column 243, so 24 columns climb 87 rows, about 3.6 each.
    for (int x = 220; x <= 243; ++x) {
        const std::vector<int> rows = blackRowsOfColumn(x, 5, 101);
        ASSERT_FALSE(rows.empty()) << "column " << x;
        EXPECT_EQ(rows, range(rows.front(), rows.back())) << "the curve has a gap in column " << x;
        // Rows count downwards, so a climbing curve gives a positive difference.
        const int rise = previousTop - rows.front();
        EXPECT_GE(rise, 2) << "column " << x;
        EXPECT_LE(rise, 5) << "column " << x;
        previousTop = rows.front();
    }
}

TEST(CurrentVoltageChart, LabelsStandInTheirBoxesInBlackAndGrey)
{
    struct Label {
        const char* text;
        QRect box;    // where the ink lies
        // Has to keep clear of axes and ticks, since inkBounds counts every pixel that is not
        // white; windows left of the current axis end at column 135 because its ticks start at
        // 136.
        QRect window; // the neighbourhood that holds nothing else
        int height;   // rows of ink, 0 where only the box is given
    };
    // A QRect built from two points includes both: rows 109 to 116 are eight. The boxes of the
    // numbers are as tall as their ink, which fixes the rows exactly.
    const Label labels[] = {
        {"0", QRect(QPoint(143, 109), QPoint(147, 116)), QRect(QPoint(141, 108), QPoint(151, 120)), 8},
        {"10", QRect(QPoint(124, 68), QPoint(134, 75)), QRect(QPoint(115, 62), QPoint(135, 80)), 8},
        {"20", QRect(QPoint(123, 36), QPoint(134, 43)), QRect(QPoint(115, 30), QPoint(135, 48)), 8},
        {"-10", QRect(QPoint(119, 121), QPoint(133, 128)), QRect(QPoint(112, 118), QPoint(135, 132)), 8},
        {"-20", QRect(QPoint(119, 141), QPoint(133, 148)), QRect(QPoint(112, 138), QPoint(135, 152)), 8},
        {"I/mA", QRect(QPoint(145, 2), QPoint(175, 13)), QRect(QPoint(142, 0), QPoint(185, 16)), 0},
        {"I/pA", QRect(QPoint(146, 188), QPoint(172, 201)), QRect(QPoint(142, 180), QPoint(185, 206)), 0},
        {"U/V", QRect(QPoint(249, 115), QPoint(274, 126)), QRect(QPoint(246, 112), QPoint(282, 135)), 0},
    };
    for (const Label& label : labels) {
        const QRect ink = inkBounds(label.window);
        // A window without ink fails here too, since no rectangle contains a null one.
        EXPECT_TRUE(label.box.contains(ink)) << label.text << " ink at " << ink.left() << ".." << ink.right() << ", "
                                             << ink.top() << ".." << ink.bottom();
        if (label.height > 0)
            EXPECT_EQ(ink.height(), label.height) << label.text;
        else
            EXPECT_GE(ink.height(), 10) << label.text << " has capitals 10 px tall";
    }

    // Voltage labels: 8 rows of digits, the decimal point over the tick; the
    // negative ones above the axis with the digit centred on the tick.
    for (int tick : {163, 188, 212, 235}) {
        const QRect ink = inkBounds(QRect(QPoint(tick - 9, 108), QPoint(tick + 9, 120)));
        EXPECT_EQ(ink.top(), 109) << "label at " << tick;
        EXPECT_EQ(ink.bottom(), 116) << "label at " << tick;
        // The point: the columns with ink in the bottom rows only.
        std::vector<int> pointColumns;
        for (int x = tick - 3; x <= tick + 3; ++x)
            if (inkBounds(QRect(QPoint(x, 109), QPoint(x, 113))).isNull()
                && !inkBounds(QRect(QPoint(x, 114), QPoint(x, 116))).isNull())
                pointColumns.push_back(x);
        ASSERT_FALSE(pointColumns.empty()) << "label at " << tick;
        // First plus last column is twice the centre, which avoids halves: a point on columns 163
        // and 164 gives 327 against 326 for tick 163, and the difference of 1 passes.
        EXPECT_LE(std::abs(pointColumns.front() + pointColumns.back() - 2 * tick), 1) << "point over the tick " << tick;
    }
    for (int tick : {108, 78, 48}) {
        // Reaches further left than right to take in the minus, and ends at row 100 because the
        // tick begins at 101.
        const QRect ink = inkBounds(QRect(QPoint(tick - 12, 88), QPoint(tick + 6, 100)));
        EXPECT_GE(ink.top(), 91) << "label at " << tick;
        EXPECT_LE(ink.bottom(), 99) << "label at " << tick;
        EXPECT_LT(ink.left(), tick - 4) << "the minus stands left of the digit at " << tick;
        // The digit: the columns with ink in its top rows, where the minus is not.
        const QRect digit = inkBounds(QRect(QPoint(tick - 4, ink.top()), QPoint(tick + 6, ink.top() + 2)));
        EXPECT_LE(std::abs(digit.left() + digit.right() - 2 * tick), 1) << "digit centred on " << tick;
    }

    for (int y = 0; y < chart().height(); ++y)
        for (int x = 0; x < chart().width(); ++x) {
            const QRgb pixel = chart().pixel(x, y);
            // The fatal check ends the test at the first coloured pixel instead of reporting each
            // one.
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "(" << x << ", " << y << ") is not black, grey or white";
        }
}
