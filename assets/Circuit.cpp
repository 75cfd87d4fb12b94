#include "assets/PictureDrawing.h"

QImage drawCircuitPart(PictureKey key)
{
    switch (key) {
    case PictureKey::CircuitPicture:
        return whiteImage(190, 176);
    case PictureKey::ReversedBatteryPicture:
        return whiteImage(47, 52);
    case PictureKey::HorizontalStripPicture:
        return whiteImage(3000, 15);
    default:
        return whiteImage(15, 1552);
    }
}
