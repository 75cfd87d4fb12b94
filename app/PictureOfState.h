#pragma once

#include "app/CommandLine.h"

#include <QString>

class TForm1;

// What --picture does with the window instead of showing it to the user:
// shows it where no one sees it (Qt's offscreen platform), leads it to the
// state the request names as a student would, and writes its picture. The
// clocks stay held, so nothing moves but by the steps taken. Returns an empty
// text when the file is written, else the reason it is not.
QString WritePictureOfState(TForm1& form, const PictureRequest& request);
