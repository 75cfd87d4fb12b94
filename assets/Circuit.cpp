#include "assets/PictureDrawing.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr QRgb Red = 0xFFFF0000;

// A filled rectangle given by its first and last column and row.
struct Block {
    int left, top, right, bottom;
};

void fillBlock(PictureCanvas& canvas, const Block& block, QRgb colour)
{
    canvas.fillCells(block.left, block.top, block.right, block.bottom, colour);
}

template <std::size_t N>
void fillBlocks(PictureCanvas& canvas, const Block (&blocks)[N])
{
    for (const Block& block : blocks)
        fillBlock(canvas, block, Black);
}

// The loop of wires with the battery; the diode's bars, whose sloping sides
// are drawn separately.
constexpr Block CircuitBlocks[] = {
    {12, 27, 178, 28},   // top wire
    {12, 27, 13, 151},   // left wire
    {177, 27, 178, 151}, // right wire
    {12, 150, 93, 151},  // bottom wire, left of the battery
    {98, 150, 178, 151}, // bottom wire, right of the battery
    {83, 16, 85, 39},    // diode: anode side of the triangle
    {103, 16, 105, 39},  // diode: cathode bar
    {92, 130, 92, 171},  // long plate, with its one-column end rows
    {91, 131, 93, 170},
    {99, 141, 100, 160}, // short plate, with its two-column end rows
    {98, 142, 101, 159},
    {83, 130, 88, 131},  // plus sign
    {85, 128, 86, 133},
};

constexpr Block ReversedBatteryBlocks[] = {
    {0, 29, 14, 30},   // wire left of the short plate
    {19, 29, 46, 30},  // wire right of the long plate
    {12, 20, 13, 39},  // short plate, with its two-column end rows
    {11, 21, 14, 38},
    {20, 9, 20, 50},   // long plate, with its one-column end rows
    {19, 10, 21, 49},
    {24, 9, 29, 10},   // plus sign
    {26, 7, 27, 12},
};

// The diode's sloping sides run from the ends of the anode bar (column 85,
// rows 16 and 39) to the middle of the cathode bar. In every column between
// the bars a side covers the rows within 1.15 px of its centre line, 2 or 3
// rows, and meets the cathode bar at rows 25-26 and 29-30. At another ratio
// the same band is taken in every device column, at the device's rows.
struct Slope {
    double x0, y0, x1, y1;
};

constexpr Slope DiodeSides[] = {
    {85, 16, 102, 25.5},
    {85, 39, 102, 29.5},
};
constexpr double SlopeHalfThickness = 1.15;

void drawSlope(PictureCanvas& canvas, const Slope& slope)
{
    QImage& image = canvas.image();
    const int firstColumn = canvas.edge(static_cast<int>(slope.x0) + 1);
    const int endColumn = canvas.edge(static_cast<int>(slope.x1) + 1);
    for (int x = firstColumn; x < endColumn; ++x) {
        const double u = canvas.designOf(x);
        const double centre = slope.y0 + (u - slope.x0) * (slope.y1 - slope.y0) / (slope.x1 - slope.x0);
        // The device rows whose centres lie within the band.
        const int first = static_cast<int>(std::ceil(canvas.deviceOf(centre - SlopeHalfThickness)));
        const int last = static_cast<int>(std::floor(canvas.deviceOf(centre + SlopeHalfThickness)));
        for (int y = first; y <= last; ++y)
            image.setPixel(x, y, Black);
    }
}

// The current strips: red dashes of 8 px with gaps of 8 px, 97 dashes from
// the start; the rest of the strip is white.
constexpr int DashPeriod = 16;
constexpr int DashLength = 8;
constexpr int DashCount = 97;
constexpr int StripLength = 3000;
constexpr int VerticalStripLength = 1552;
constexpr int StripThickness = 15;

bool isDash(int offset)
{
    return offset < DashPeriod * DashCount && offset % DashPeriod < DashLength;
}

QImage drawHorizontalStrip(qreal ratio)
{
    PictureCanvas canvas(StripLength, StripThickness, ratio);
    for (int x = 0; x < StripLength; ++x)
        if (isDash(x))
            fillBlock(canvas, {x, 0, x, StripThickness - 1}, Red);
    // White bottom-left pixel: it makes white the transparent colour.
    fillBlock(canvas, {0, StripThickness - 1, 0, StripThickness - 1}, White);
    return canvas.finish();
}

QImage drawVerticalStrip(qreal ratio)
{
    PictureCanvas canvas(StripThickness, VerticalStripLength, ratio);
    for (int y = 0; y < VerticalStripLength; ++y)
        if (isDash(y))
            fillBlock(canvas, {0, y, StripThickness - 1, y}, Red);
    return canvas.finish();
}

QImage drawCircuit(qreal ratio)
{
    PictureCanvas canvas(190, 176, ratio);
    fillBlocks(canvas, CircuitBlocks);
    for (const Slope& side : DiodeSides)
        drawSlope(canvas, side);
    return canvas.finish();
}

QImage drawReversedBattery(qreal ratio)
{
    PictureCanvas canvas(47, 52, ratio);
    fillBlocks(canvas, ReversedBatteryBlocks);
    return canvas.finish();
}

} // namespace

QImage drawCircuitPart(PictureKey key, qreal ratio)
{
    switch (key) {
    case PictureKey::CircuitPicture:
        return drawCircuit(ratio);
    case PictureKey::ReversedBatteryPicture:
        return drawReversedBattery(ratio);
    case PictureKey::HorizontalStripPicture:
        return drawHorizontalStrip(ratio);
    default:
        return drawVerticalStrip(ratio);
    }
}
