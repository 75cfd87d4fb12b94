#pragma once

#include <functional>

// The steps a scroll bar walks through a jump are one event for the user.
// While a walk runs, what the user would see or hear of each step is held:
// a label's new name, a widget's new description and a paint box's repaint
// are kept, each in place of the one it held before, and applied once when
// the walk ends, in the order they were first held. Each then tells a screen
// reader of a text only where it differs from the one the widget has.
class OneEvent {
public:
    OneEvent();
    ~OneEvent();
    OneEvent(const OneEvent&) = delete;
    OneEvent& operator=(const OneEvent&) = delete;

    // Whether a walk runs.
    static bool running();
    enum class What { Name, Description, Repaint };
    // Runs `apply` now; while a walk runs, keeps it until the walk ends
    // instead, in place of an earlier one for the same `what` of `object`.
    static void apply(const void* object, What what, std::function<void()> apply);
};
