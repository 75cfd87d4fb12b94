/*
 * Pins down the size and format of each picture and how long a drawing is kept. Both tests
 * recognise a kept drawing by QImage::cacheKey(): the same key means the same pixel data, and a
 * new drawing gets a new key. The second test depends on the exact order of its requests, because
 * each one changes which ratio was asked for longest ago.
 */
#include "assets/Pictures.h"

#include <gtest/gtest.h>

TEST(Pictures, SizesOfAllTwentyBitmaps)
{
    struct Row {
        PictureKey key;
        const char* name;
        int width;
        int height;
    };
    const Row rows[] = {
        {PictureKey::ElectronPicture, "ElectronPicture", 12, 12},
        {PictureKey::HolePicture, "HolePicture", 12, 12},
        {PictureKey::AcceptorIonPicture, "AcceptorIonPicture", 12, 12},
        {PictureKey::DonorIonPicture, "DonorIonPicture", 12, 12},
        {PictureKey::PlusSignPicture, "PlusSignPicture", 39, 39},
        {PictureKey::MinusSignPicture, "MinusSignPicture", 39, 39},
        {PictureKey::NegativeSpaceChargePicture, "NegativeSpaceChargePicture", 39, 39},
        {PictureKey::PositiveSpaceChargePicture, "PositiveSpaceChargePicture", 39, 39},
        {PictureKey::ConcentrationPictureSeparated, "ConcentrationPictureSeparated", 302, 222},
        {PictureKey::ConcentrationPictureSmallBias, "ConcentrationPictureSmallBias", 304, 218},
        {PictureKey::ConcentrationPictureReverse1, "ConcentrationPictureReverse1", 298, 213},
        {PictureKey::ConcentrationPictureReverse2, "ConcentrationPictureReverse2", 302, 211},
        {PictureKey::ConcentrationPictureReverse3, "ConcentrationPictureReverse3", 303, 220},
        {PictureKey::ConcentrationPictureForward1, "ConcentrationPictureForward1", 306, 235},
        {PictureKey::ConcentrationPictureForward2, "ConcentrationPictureForward2", 303, 217},
        {PictureKey::CurrentVoltagePicture, "CurrentVoltagePicture", 283, 207},
        {PictureKey::CircuitPicture, "CircuitPicture", 190, 176},
        {PictureKey::ReversedBatteryPicture, "ReversedBatteryPicture", 47, 52},
        {PictureKey::HorizontalStripPicture, "HorizontalStripPicture", 3000, 15},
        {PictureKey::VerticalStripPicture, "VerticalStripPicture", 15, 1552},
    };
    // A picture added to the enumeration without a row here fails at once, before any size is
    // compared.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(PictureKeyCount));
    for (const Row& row : rows) {
        const QImage image = picture(row.key);
        EXPECT_EQ(image.size(), QSize(row.width, row.height)) << row.name;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << row.name;
        EXPECT_EQ(picture(row.key).cacheKey(), image.cacheKey()) << row.name << " is drawn once and cached";
    }
}

// Pictures are kept for the last two device pixel ratios asked for; the
// ratio asked for longest ago is drawn anew when asked for again.
TEST(Pictures, KeptForTheLastTwoRatios)
{
    constexpr PictureKey key = PictureKey::ElectronPicture;
    const auto drawing = [](qreal ratio) { return picture(key, ratio).cacheKey(); };
    const qint64 atOne = drawing(1);
    const qint64 atTwo = drawing(2);
    // This request also makes ratio 1 the most recent, so the next new ratio pushes out 2 and not
    // 1.
    EXPECT_EQ(drawing(1), atOne) << "two ratios are kept";
    const qint64 atOneAndAHalf = drawing(1.5);
    EXPECT_EQ(drawing(1), atOne) << "ratio 1, asked for last but one, is kept";
    // Asking for 2 draws it again and pushes out 1.5, because ratio 1 was asked for in between;
    // the next line depends on that.
    EXPECT_NE(drawing(2), atTwo) << "ratio 2, asked for longest ago, was let go";
    EXPECT_NE(drawing(1.5), atOneAndAHalf) << "ratio 1.5 was let go when 2 came back";
    EXPECT_EQ(picture(key, 2).devicePixelRatio(), 2);
}
