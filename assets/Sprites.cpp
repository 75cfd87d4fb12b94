#include "assets/PictureDrawing.h"

QImage drawSprite(PictureKey key)
{
    switch (key) {
    case PictureKey::ElectronPicture:
    case PictureKey::HolePicture:
    case PictureKey::AcceptorIonPicture:
    case PictureKey::DonorIonPicture:
        return whiteImage(12, 12);
    default:
        return whiteImage(39, 39);
    }
}
