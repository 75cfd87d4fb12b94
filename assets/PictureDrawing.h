#pragma once

#include "assets/Pictures.h"

#include <QImage>

// Drawing functions behind picture(); each returns a new opaque RGB32 image.

inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb White = 0xFFFFFFFF;

// Sprites.cpp: carriers, ions, voltage signs and space-charge signs.
QImage drawSprite(PictureKey key);

// Circuit.cpp: the circuit, the reversed battery and the two current strips.
QImage drawCircuitPart(PictureKey key);

// CurrentVoltageChart.cpp
QImage drawCurrentVoltagePicture();

// ConcentrationCharts.cpp: the seven concentration charts.
QImage drawConcentrationChart(PictureKey key);

// A white image of the given size, the background of every picture.
QImage whiteImage(int width, int height);
