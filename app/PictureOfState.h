#pragma once

#include "app/CommandLine.h"

#include <QString>

class TForm1;

// Leads the window to the state as a student leads it: START clicked (the
// button takes the keyboard, as from the mouse), the formation's ticks, the
// bar walked one position at a time to each voltage in turn, the current's
// ticks.
// The handlers take each step at once; what the window's clocks do meanwhile
// is the caller's.
void LeadToState(TForm1& form, const LessonState& state);

// What --picture does with the window instead of showing it to the user:
// shows it where no one sees it (Qt's offscreen platform), leads it to the
// state the request names as a student would, and writes its picture. The
// clocks stay held, so nothing moves but by the steps taken. Returns an empty
// text when the file is written, else the reason it is not.
QString WritePictureOfState(TForm1& form, const PictureRequest& request);
