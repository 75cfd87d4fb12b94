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
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(PictureKeyCount));
    for (const Row& row : rows) {
        const QImage& image = picture(row.key);
        EXPECT_EQ(image.size(), QSize(row.width, row.height)) << row.name;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << row.name;
        EXPECT_EQ(&picture(row.key), &image) << row.name << " is drawn once and cached";
    }
}
