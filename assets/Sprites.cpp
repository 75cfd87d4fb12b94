#include "assets/PictureDrawing.h"

#include <array>
#include <cmath>

namespace {

// The 12 x 12 sprites, one string per row: K black, O orange, B azure,
// '.' white (transparent where the component is).
using SpriteGrid = std::array<const char*, 12>;

constexpr SpriteGrid ElectronGrid = {
    "...KKKKKK...",
    "..KKKKKKKK..",
    ".KKKOOOOOKK.",
    ".KKOOOOOOKK.",
    "KKOOOOOOOOKK",
    "KKOKKKKKKOKK",
    "KKOKKKKKKOKK",
    "KKOOOOOOOOKK",
    ".KKOOOOOOOK.",
    ".KKKOOOOKKK.",
    "..KKKKKKKK..",
    "...KKKKKK...",
};

constexpr SpriteGrid HoleGrid = {
    "...KKKKKK...",
    "..KKKKKKKK..",
    ".KKKBBBBKKK.",
    ".KKBBKKBBKK.",
    "KKBBBKKBBBKK",
    "KKBKKKKKKBKK",
    "KKBKKKKKKBKK",
    "KKBBBKKBBBKK",
    ".KKBBKKBBBK.",
    ".KKKBBBBKKK.",
    "..KKKKKKKK..",
    "...KKKKKK...",
};

constexpr SpriteGrid AcceptorIonGrid = {
    "KKKKKKKKKKKK",
    "KKKKKKKKKKKK",
    "KK........KK",
    "KK........KK",
    "KK........KK",
    "KK.KKKKKK.KK",
    "KK.KKKKKK.KK",
    "KK........KK",
    "KK........KK",
    "KK........KK",
    "KKKKKKKKKKKK",
    "KKKKKKKKKKKK",
};

constexpr SpriteGrid DonorIonGrid = {
    "KKKKKKKKKKKK",
    "KKKKKKKKKKKK",
    "KK........KK",
    "KK...KK...KK",
    "KK...KK...KK",
    "KK.KKKKKK.KK",
    "KK.KKKKKK.KK",
    "KK...KK...KK",
    "KK...KK...KK",
    "KK........KK",
    "KKKKKKKKKKKK",
    "KKKKKKKKKKKK",
};

QRgb gridColour(char code)
{
    switch (code) {
    case 'K':
        return Black;
    case 'O':
        return qRgb(0xFD, 0x87, 0x1C);
    case 'B':
        return qRgb(0x00, 0x80, 0xFF);
    default:
        return White;
    }
}

QImage drawGrid(const SpriteGrid& grid, qreal ratio)
{
    PictureCanvas canvas(12, 12, ratio);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            canvas.fillCells(x, y, x, y, gridColour(grid[y][x]));
    return canvas.finish();
}

// The 39 x 39 signs. Bars are given as inclusive pixel ranges.
constexpr int SignSize = 39;

struct Bar {
    int left, top, right, bottom;
};

void fillBar(PictureCanvas& canvas, const Bar& bar)
{
    canvas.fillCells(bar.left, bar.top, bar.right, bar.bottom, Black);
}

constexpr Bar VoltageHorizontalBar = {6, 17, 32, 22};
constexpr Bar VoltageVerticalBar = {17, 6, 22, 32};
constexpr Bar ChargeHorizontalBar = {8, 18, 30, 21};
constexpr Bar ChargeVerticalBar = {18, 8, 21, 30};

// The ring of the space-charge signs: every pixel whose centre lies between
// the two radii around the centre pixel (19, 19), which gives a line 4 px
// wide that steps to 5 px on the diagonals. The digitised circle of the
// picture is one pixel shorter at the right end of its top row. At another
// ratio the same test runs on every device pixel.
constexpr double RingOuterRadius = 19.75;
constexpr double RingInnerRadius = 15.8;
constexpr int RingCentre = 19;
constexpr int RingTopRowLastColumn = 23;

void drawRing(PictureCanvas& canvas)
{
    QImage& image = canvas.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double distance = std::hypot(canvas.designOf(x) - RingCentre, canvas.designOf(y) - RingCentre);
            const bool inRing = distance < RingOuterRadius && distance >= RingInnerRadius;
            if (inRing && !(canvas.cellOf(y) == 0 && canvas.cellOf(x) > RingTopRowLastColumn))
                image.setPixel(x, y, Black);
        }
    }
}

QImage drawSign(PictureKey key, qreal ratio)
{
    PictureCanvas canvas(SignSize, SignSize, ratio);
    switch (key) {
    case PictureKey::PlusSignPicture:
        fillBar(canvas, VoltageVerticalBar);
        fillBar(canvas, VoltageHorizontalBar);
        break;
    case PictureKey::MinusSignPicture:
        fillBar(canvas, VoltageHorizontalBar);
        break;
    case PictureKey::PositiveSpaceChargePicture:
        drawRing(canvas);
        fillBar(canvas, ChargeVerticalBar);
        fillBar(canvas, ChargeHorizontalBar);
        break;
    case PictureKey::NegativeSpaceChargePicture:
        drawRing(canvas);
        fillBar(canvas, ChargeHorizontalBar);
        break;
    default:
        break;
    }
    return canvas.finish();
}

} // namespace

QImage drawSprite(PictureKey key, qreal ratio)
{
    switch (key) {
    case PictureKey::ElectronPicture:
        return drawGrid(ElectronGrid, ratio);
    case PictureKey::HolePicture:
        return drawGrid(HoleGrid, ratio);
    case PictureKey::AcceptorIonPicture:
        return drawGrid(AcceptorIonGrid, ratio);
    case PictureKey::DonorIonPicture:
        return drawGrid(DonorIonGrid, ratio);
    default:
        return drawSign(key, ratio);
    }
}
