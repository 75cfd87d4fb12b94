#pragma once

#include <gtest/gtest.h>

class TForm1;

// The states of the main window. Each fixes the flag, the button caption,
// both timers, the scroll bar and the band level:
//   not started  0  "START"  Timer2 off       bar off at 0        Timer1 off        level 7
//   forming      1  "STOP"   Timer2 on, 300   bar off at 0        Timer1 off        level 7..1
//   biased       1  "STOP"   Timer2 off       bar on at -30..6    Timer1 off        level = position
//   conducting   1  "STOP"   Timer2 off       bar on at 7 or 8    Timer1 on, 120/70 level = position
enum class WindowState { NotStarted, Forming, Biased, Conducting };

// Succeeds when the window shows every mark of the state; otherwise names each mark that differs.
testing::AssertionResult IsInState(const TForm1& form, WindowState state);

// The events of the window, each followed by a check that the window is in
// the state the event leads to.

// A mouse click on Button1: START leads to forming, STOP to not started.
void ClickButton1(TForm1& form);
// Formation ticks, one at a time: forming until the band level reaches 0, then biased.
void TickFormation(TForm1& form, int ticks);
// START and the seven ticks of the formation.
void FormJunction(TForm1& form);
// Arrow-key presses on ScrollBar1, one position per press, until it stands at the target.
void StepScrollBarTo(TForm1& form, int target);
// One write of ScrollBar1's position straight to the target; the bar passes
// through every position between, as a jump does.
void JumpScrollBarTo(TForm1& form, int target);
// Forward-current ticks, one at a time; the window stays conducting.
void TickCurrent(TForm1& form, int ticks);
