#pragma once

#include <functional>

class QWidget;

// The steps a scroll bar walks through a jump are one event for the user.
// While a walk runs, what the user would see or hear of each step is held:
// a label's new name, a widget's new description and a paint box's repaint
// are kept, each in place of the one it held before, and applied once when
// the walk ends, in the order they were first held. Each then tells a screen
// reader of a text only where it differs from the one the widget has.
//
// A window whose pictures move in a walk stops noting what needs repainting
// until the walk ends: Qt would grow one region by every area a picture
// leaves and enters, at a cost that rises with each step. When the walk ends
// the whole window is marked for repainting, before the held actions run,
// so the first held repaint paints all of it, once.
class OneEvent {
public:
    OneEvent();
    ~OneEvent();
    OneEvent(const OneEvent&) = delete;
    OneEvent& operator=(const OneEvent&) = delete;

    enum class What { Name, Description, Repaint };
    // Runs `apply` now; while a walk runs, keeps it until the walk ends
    // instead, in place of an earlier one for the same `what` of `object`.
    static void apply(const void* object, What what, std::function<void()> apply);
    // While a walk runs, stops the window noting what needs repainting until
    // the walk ends.
    static void quiet(QWidget* window);
};
