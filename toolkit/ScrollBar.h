#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal scroll bar whose every change of position, by the user or by
// setPosition, runs one change handler after the position is stored.
// Arrows, trough clicks and line and page keys step by one; Home and End
// jump to the ends; a thumb drag reports each new position it reaches.
class ScrollBar : public QScrollBar {
public:
    ScrollBar(QWidget* parent, int minimum, int maximum);

    std::function<void()> onChange;

    int position() const { return value(); }
    // Limits the value to the range; a new position is stored, the bar is
    // enabled, and the change handler runs before this returns.
    void setPosition(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool assigning_ = false;
};
