#include "assets/PictureDrawing.h"

QImage drawConcentrationChart(PictureKey key)
{
    switch (key) {
    case PictureKey::ConcentrationPictureSeparated:
        return whiteImage(302, 222);
    case PictureKey::ConcentrationPictureSmallBias:
        return whiteImage(304, 218);
    case PictureKey::ConcentrationPictureReverse1:
        return whiteImage(298, 213);
    case PictureKey::ConcentrationPictureReverse2:
        return whiteImage(302, 211);
    case PictureKey::ConcentrationPictureReverse3:
        return whiteImage(303, 220);
    case PictureKey::ConcentrationPictureForward1:
        return whiteImage(306, 235);
    default:
        return whiteImage(303, 217);
    }
}
