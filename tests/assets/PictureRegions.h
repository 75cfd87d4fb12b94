/*
 * Lets a test describe a picture as a table of one-colour rectangles, which ExpectRegions compares
 * pixel by pixel, reporting each mismatch and carrying on.
 */
#pragma once

#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <span>

// The alpha byte is part of the comparison, so both colours are fully opaque.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

// A rectangle of one picture, corners included, that must be all one colour.
struct PictureRegion {
    PictureKey key;
    const char* what;
    int left, top, right, bottom;
    QRgb colour;
};

inline void ExpectRegions(std::span<const PictureRegion> regions)
{
    for (const PictureRegion& region : regions) {
        const QImage& image = picture(region.key);
        for (int y = region.top; y <= region.bottom; ++y) {
            for (int x = region.left; x <= region.right; ++x)
                EXPECT_EQ(image.pixel(x, y), region.colour) << region.what << " at (" << x << ", " << y << ")";
        }
    }
}
