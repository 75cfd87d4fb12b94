#pragma once

#include <QIcon>
#include <QImage>

// The distinct pictures that the window's picture components show.
enum class PictureKey {
    ElectronPicture,
    HolePicture,
    AcceptorIonPicture,
    DonorIonPicture,
    PlusSignPicture,
    MinusSignPicture,
    NegativeSpaceChargePicture,
    PositiveSpaceChargePicture,
    ConcentrationPictureSeparated,
    ConcentrationPictureSmallBias,
    ConcentrationPictureReverse1,
    ConcentrationPictureReverse2,
    ConcentrationPictureReverse3,
    ConcentrationPictureForward1,
    ConcentrationPictureForward2,
    CurrentVoltagePicture,
    CircuitPicture,
    ReversedBatteryPicture,
    HorizontalStripPicture,
    VerticalStripPicture,
};

inline constexpr int PictureKeyCount = static_cast<int>(PictureKey::VerticalStripPicture) + 1;

// The picture of a key at a device pixel ratio, in the language in use: an
// opaque RGB32 image of the key's size times the ratio, marked with the
// ratio, drawn on first use and kept while its ratio is one of the last two
// asked for. At ratio 1 it is the picture's design pixel for pixel; at any
// other it is drawn anew from the same shapes, cells, lines and text, at the
// device's resolution.
QImage picture(PictureKey key, qreal ratio = 1);

// The window icon: 32 x 32 with a 1-bit mask.
QIcon programIcon();

// The same artwork drawn at size x size pixels with smooth edges, for the
// desktop's icon theme: ARGB on a transparent background.
QImage programIconImage(int size);
