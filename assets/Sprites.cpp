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

QImage drawGrid(const SpriteGrid& grid)
{
    QImage image = whiteImage(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            image.setPixel(x, y, gridColour(grid[y][x]));
    return image;
}

// The 39 x 39 signs. Bars are given as inclusive pixel ranges.
constexpr int SignSize = 39;

struct Bar {
    int left, top, right, bottom;
};

void fillBar(QImage& image, const Bar& bar)
{
    for (int y = bar.top; y <= bar.bottom; ++y)
        for (int x = bar.left; x <= bar.right; ++x)
            image.setPixel(x, y, Black);
}

constexpr Bar VoltageHorizontalBar = {6, 17, 32, 22};
constexpr Bar VoltageVerticalBar = {17, 6, 22, 32};
constexpr Bar ChargeHorizontalBar = {8, 18, 30, 21};
constexpr Bar ChargeVerticalBar = {18, 8, 21, 30};

// The ring of the space-charge signs: every pixel whose centre lies between
// the two radii around the centre pixel (19, 19), which gives a line 4 px
// wide that steps to 5 px on the diagonals. The digitised circle of the
// picture is one pixel shorter at the right end of its top row.
constexpr double RingOuterRadius = 19.75;
constexpr double RingInnerRadius = 15.8;
constexpr int RingCentre = 19;
constexpr int RingTopRowLastColumn = 23;

void drawRing(QImage& image)
{
    for (int y = 0; y < SignSize; ++y) {
        for (int x = 0; x < SignSize; ++x) {
            const double distance = std::hypot(x - RingCentre, y - RingCentre);
            const bool inRing = distance < RingOuterRadius && distance >= RingInnerRadius;
            if (inRing && !(y == 0 && x > RingTopRowLastColumn))
                image.setPixel(x, y, Black);
        }
    }
}

QImage drawSign(PictureKey key)
{
    QImage image = whiteImage(SignSize, SignSize);
    switch (key) {
    case PictureKey::PlusSignPicture:
        fillBar(image, VoltageVerticalBar);
        fillBar(image, VoltageHorizontalBar);
        break;
    case PictureKey::MinusSignPicture:
        fillBar(image, VoltageHorizontalBar);
        break;
    case PictureKey::PositiveSpaceChargePicture:
        drawRing(image);
        fillBar(image, ChargeVerticalBar);
        fillBar(image, ChargeHorizontalBar);
        break;
    case PictureKey::NegativeSpaceChargePicture:
        drawRing(image);
        fillBar(image, ChargeHorizontalBar);
        break;
    default:
        break;
    }
    return image;
}

} // namespace

QImage drawSprite(PictureKey key)
{
    switch (key) {
    case PictureKey::ElectronPicture:
        return drawGrid(ElectronGrid);
    case PictureKey::HolePicture:
        return drawGrid(HoleGrid);
    case PictureKey::AcceptorIonPicture:
        return drawGrid(AcceptorIonGrid);
    case PictureKey::DonorIonPicture:
        return drawGrid(DonorIonGrid);
    default:
        return drawSign(key);
    }
}
