/*
 * Moves the scroll position through ten voltages and compares both ends of the two lines computed
 * for each with a table.
 */
#include "model/OperatingPoint.h"

#include "tests/model/PointPrinter.h"

#include <gtest/gtest.h>

TEST(OperatingPointMark, LinesFromTheAxesToThePointOfThePosition)
{
    struct Row {
        const char* name;
        int position;
        Point verticalTo;     // from (x, 104)
        Point horizontalFrom; // to the operating point
        Point point;
    };
    // The vertical line runs 4 pixels past the point, away from y 104: at -30 the point's y is 115
    // and the line ends at 119, at 8 it is 45 and the line ends at 41. Position 0 counts as
    // upwards, so 102 gives 98.
    constexpr Row rows[] = {
        {"-3.0 V, downwards", -30, {50, 119}, {141, 115}, {50, 115}},
        {"-0.4 V", -4, {128, 119}, {141, 115}, {128, 115}},
        {"-0.3 V", -3, {131, 117}, {141, 113}, {131, 113}},
        {"-0.2 V", -2, {134, 116}, {141, 112}, {134, 112}},
        {"-0.1 V", -1, {137, 110}, {141, 106}, {137, 106}},
        {"0.0 V, upwards", 0, {141, 98}, {141, 102}, {141, 102}},
        {"0.1 V", 1, {153, 98}, {141, 102}, {153, 102}},
        {"0.6 V", 6, {213, 98}, {141, 102}, {213, 102}},
        {"0.7 V", 7, {225, 83}, {141, 87}, {225, 87}},
        {"0.8 V", 8, {237, 41}, {141, 45}, {237, 45}},
    };
    SimulationState state;
    FillIvPoints(state);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        state.ScrollPosition = row.position;
        const OperatingPointMark mark = OperatingPointMarkAt(state);
        EXPECT_EQ(mark.vertical.from, (Point{row.point.X, 104}));
        EXPECT_EQ(mark.vertical.to, row.verticalTo);
        EXPECT_EQ(mark.horizontal.from, row.horizontalFrom);
        EXPECT_EQ(mark.horizontal.to, row.point);
    }
}
