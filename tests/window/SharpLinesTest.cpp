// A line one pixel thick in the window's design keeps one thickness along its
// whole length when the window is drawn at a fractional device pixel ratio, and
// its edges stay sharp: a bitmap drawn at ratio 1 and stretched would alternate
// between one and two device pixels, with blended colours at its edges. And
// every such line has that one thickness, wherever it lies: the four sides of
// a frame alike.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"

#include <QImage>
#include <QPoint>

#include <cmath>
#include <set>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Blue = 0xFF0000FF;

// The colours that meet these lines in the design: the background, black
// lines, the red mark and the chart's blue curve.
bool isDesignColour(QRgb colour)
{
    return colour == White || colour == Black || colour == Red || colour == Blue;
}

// A stretch of a design line in window coordinates: the row of a horizontal
// line over columns from..to, or the column of a vertical one over rows from..to.
struct DesignLine {
    const char* name;
    bool horizontal;
    int at;
    int from;
    int to;
    QRgb colour;
};

// At -3,0 V: the operating-point mark drawn by the plot's paint box, and the
// frame of the concentration chart, a picture; stretches clear of ticks,
// dotted lines, curves and labels.
constexpr DesignLine lines[] = {
    {"operating point, horizontal", true, 376 + 115, 264 + 55, 264 + 137, Red},
    {"operating point, vertical", false, 264 + 50, 376 + 105, 376 + 113, Red},
    {"concentration chart, top of the frame", true, 396, 628 + 140, 628 + 230, Black},
    {"concentration chart, bottom of the frame", true, 396 + 167, 628 + 62, 628 + 88, Black},
    {"concentration chart, left of the frame", false, 628, 396 + 10, 396 + 40, Black},
    {"concentration chart, right of the frame", false, 628 + 240, 396 + 40, 396 + 100, Black},
};

class SharpLinesTest : public WindowTest, public testing::WithParamInterface<qreal> {
protected:
    QImage drawnAt(qreal ratio) const
    {
        QWidget* client = form->client();
        QImage image(client->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        client->render(&image);
        image.setDevicePixelRatio(1);
        return image;
    }
};

// The length of the run of the colour across the line through a device pixel,
// and the colours just outside the run.
struct CrossSection {
    int length = 0;
    QRgb before = 0;
    QRgb after = 0;
};

// The line's cross-section at one device position along it, looked for within
// two device pixels of where the design puts it: a picture may stand at a
// fractional device position, which the toolkit rounds.
CrossSection runAcross(const QImage& image, QPoint nominal, bool horizontalLine, QRgb colour)
{
    const QPoint step = horizontalLine ? QPoint(0, 1) : QPoint(1, 0);
    QPoint pixel = nominal - 2 * step;
    for (int i = 0; i < 4 && image.pixel(pixel) != colour; ++i)
        pixel += step;
    QPoint first = pixel;
    while (image.valid(first - step) && image.pixel(first - step) == colour)
        first -= step;
    QPoint last = pixel;
    while (image.valid(last + step) && image.pixel(last + step) == colour)
        last += step;
    if (image.pixel(pixel) != colour)
        return {};
    const QPoint span = last - first;
    return {span.x() + span.y() + 1, image.pixel(first - step), image.pixel(last + step)};
}

TEST_P(SharpLinesTest, DesignLineKeepsOneThicknessAlongItsLength)
{
    const qreal ratio = GetParam();
    FormJunction(*form);
    StepScrollBarTo(*form, -30);
    const QImage image = drawnAt(ratio);

    std::set<int> lineWidths;
    for (const DesignLine& line : lines) {
        SCOPED_TRACE(line.name);
        std::set<int> thicknesses;
        const int across = static_cast<int>(std::floor((line.at + 0.5) * ratio));
        const int first = static_cast<int>(std::ceil(line.from * ratio));
        const int last = static_cast<int>(std::floor((line.to + 1) * ratio)) - 1;
        for (int along = first; along <= last; ++along) {
            const QPoint pixel = line.horizontal ? QPoint(along, across) : QPoint(across, along);
            const CrossSection run = runAcross(image, pixel, line.horizontal, line.colour);
            thicknesses.insert(run.length);
            // Sharp edges: on both sides a colour of the design, not a blend with the line's.
            EXPECT_TRUE(isDesignColour(run.before)) << "before the line at " << along;
            EXPECT_TRUE(isDesignColour(run.after)) << "after the line at " << along;
        }
        ASSERT_EQ(thicknesses.size(), 1u) << "thicknesses from " << *thicknesses.begin() << " to "
                                          << *thicknesses.rbegin();
        EXPECT_GE(*thicknesses.begin(), static_cast<int>(std::floor(ratio)));
        EXPECT_LE(*thicknesses.begin(), static_cast<int>(std::ceil(ratio)));
        lineWidths.insert(*thicknesses.begin());
    }
    EXPECT_EQ(lineWidths.size(), 1u) << "lines one pixel wide in the design are from " << *lineWidths.begin()
                                     << " to " << *lineWidths.rbegin() << " device pixels wide";
}

INSTANTIATE_TEST_SUITE_P(Ratio, SharpLinesTest, testing::Values(1.25, 1.5, 1.75),
                         [](const testing::TestParamInfo<qreal>& info) {
                             std::string name = "x";
                             name += std::to_string(static_cast<int>(info.param * 100));
                             return name;
                         });

} // namespace
