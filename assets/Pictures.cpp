#include "assets/Pictures.h"

#include "assets/PictureDrawing.h"
#include "translations/Language.h"

#include <array>

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

namespace {

QImage drawPicture(PictureKey key)
{
    switch (key) {
    case PictureKey::ElectronPicture:
    case PictureKey::HolePicture:
    case PictureKey::AcceptorIonPicture:
    case PictureKey::DonorIonPicture:
    case PictureKey::PlusSignPicture:
    case PictureKey::MinusSignPicture:
    case PictureKey::NegativeSpaceChargePicture:
    case PictureKey::PositiveSpaceChargePicture:
        return drawSprite(key);
    case PictureKey::ConcentrationPictureSeparated:
    case PictureKey::ConcentrationPictureSmallBias:
    case PictureKey::ConcentrationPictureReverse1:
    case PictureKey::ConcentrationPictureReverse2:
    case PictureKey::ConcentrationPictureReverse3:
    case PictureKey::ConcentrationPictureForward1:
    case PictureKey::ConcentrationPictureForward2:
        return drawConcentrationChart(key);
    case PictureKey::CurrentVoltagePicture:
        return drawCurrentVoltagePicture();
    case PictureKey::CircuitPicture:
    case PictureKey::ReversedBatteryPicture:
    case PictureKey::HorizontalStripPicture:
    case PictureKey::VerticalStripPicture:
        return drawCircuitPart(key);
    }
    return {};
}

} // namespace

const QImage& picture(PictureKey key)
{
    // The charts' titles are in the language in use.
    static std::array<std::array<QImage, PictureKeyCount>, LanguageCount> cache;
    QImage& image = cache[static_cast<std::size_t>(languageInUse())][static_cast<std::size_t>(key)];
    if (image.isNull())
        image = drawPicture(key);
    return image;
}
