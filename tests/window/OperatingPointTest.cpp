#include "tests/support/WindowFixture.h"

#include "toolkit/PaintBox.h"

#include <QScreen>

#include <set>
#include <utility>

namespace {

constexpr QRgb Red = 0xFF0000;

// Where PaintBox2 lies in the window's client area, and its size.
constexpr int PlotLeft = 264;
constexpr int PlotTop = 376;
constexpr int PlotWidth = 289;
constexpr int PlotHeight = 209;

using Pixels = std::set<std::pair<int, int>>;

// The mark of one scroll position: the vertical line at column x over rows
// rowFrom..rowTo, and the horizontal line at row y over columns columnFrom..columnTo
// (none when columnFrom > columnTo). All in PaintBox2 coordinates.
struct Mark {
    const char* name;
    int position;
    int x;
    int rowFrom;
    int rowTo;
    int y;
    int columnFrom;
    int columnTo;

    Pixels pixels() const
    {
        Pixels result;
        for (int row = rowFrom; row <= rowTo; ++row)
            result.emplace(x, row);
        for (int column = columnFrom; column <= columnTo; ++column)
            result.emplace(column, y);
        return result;
    }
};

constexpr Mark positionZero{"0.0 V", 0, 141, 99, 104, 102, 1, 0};

class OperatingPointTest : public WindowTest {
protected:
    // The position as a bias change applies it, and the plot repainted as the handlers do.
    void showPosition(int position)
    {
        form->State.ScrollPosition = position;
        form->PaintBox2->repaintNow();
    }

    // The red pixels of PaintBox2 as they stand on the screen now: read from what the window
    // has painted, not painted afresh, so that a mark left over from an earlier paint shows.
    Pixels redPixelsOnScreen() const
    {
        const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
        const QPoint plot = form->client()->mapTo(form.get(), QPoint(PlotLeft, PlotTop));
        Pixels red;
        for (int y = 0; y < PlotHeight; ++y) {
            for (int x = 0; x < PlotWidth; ++x) {
                if (pixel(screen, plot.x() + x, plot.y() + y) == Red)
                    red.emplace(x, y);
            }
        }
        return red;
    }
};

} // namespace

TEST_F(OperatingPointTest, MarksTheOperatingPointOfThePosition)
{
    constexpr Mark marks[] = {
        {"-3.0 V", -30, 50, 104, 118, 115, 51, 141},
        {"-0.1 V, downwards", -1, 137, 104, 109, 106, 138, 141},
        positionZero,
        {"+0.1 V", 1, 153, 99, 104, 102, 141, 152},
        {"+0.7 V", 7, 225, 84, 104, 87, 141, 224},
        {"+0.8 V", 8, 237, 42, 104, 45, 141, 236},
    };
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.name);
        showPosition(mark.position);
        EXPECT_EQ(redPixelsOnScreen(), mark.pixels());
    }
}

TEST_F(OperatingPointTest, BeforeStartShowsTheMarkOfPositionZero)
{
    EXPECT_EQ(redPixelsOnScreen(), positionZero.pixels());
}

TEST_F(OperatingPointTest, MovingBackLeavesNoTraceOfTheEarlierMark)
{
    showPosition(8);
    showPosition(0);
    EXPECT_EQ(redPixelsOnScreen(), positionZero.pixels());
}
