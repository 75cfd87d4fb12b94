#pragma once

#include "app/TForm1.h"

#include <gtest/gtest.h>

// Where STOP puts the electrons and holes, and their heights on the flat bands.
struct StartPlace {
    Picture* TForm1::*picture;
    int left;
    int top;
};
inline constexpr StartPlace StartPlaces[] = {
    {&TForm1::Image1, 498, 100},  {&TForm1::Image2, 536, 100},  {&TForm1::Image3, 568, 100},
    {&TForm1::Image4, 608, 100},  {&TForm1::Image5, 648, 100},  {&TForm1::Image6, 688, 100},
    {&TForm1::Image7, 728, 100},  {&TForm1::Image8, 768, 100},  {&TForm1::Image9, 800, 100},
    {&TForm1::Image10, 840, 100}, {&TForm1::Image11, 256, 225}, {&TForm1::Image12, 320, 225},
    {&TForm1::Image13, 288, 225}, {&TForm1::Image14, 216, 225}, {&TForm1::Image15, 176, 225},
    {&TForm1::Image16, 64, 225},  {&TForm1::Image17, 144, 225}, {&TForm1::Image18, 24, 225},
    {&TForm1::Image19, 96, 225},  {&TForm1::Image20, -8, 225},  {&TForm1::Image41, 424, 100},
    {&TForm1::Image42, 460, 100}, {&TForm1::Image43, 360, 225}, {&TForm1::Image44, 392, 225},
};

// Succeeds when the window shows what STOP leaves: every electron and hole at
// its start place and height, shown except Image10 and Image20; the ions at
// their start heights; Image66 the only concentration chart; no current strip,
// space-charge sign, polarity sign or reversed battery; the read-out at 0 V.
// Otherwise names each picture that differs.
testing::AssertionResult IsAtStartPlaces(const TForm1& form);
