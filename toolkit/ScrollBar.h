#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal scroll bar that moves one position at a time.
//
// Every change of position passes through each position between the old and
// the new one, in order: at each, the position is stored (the thumb with it)
// and then the change handler runs, before the next position is stored. A
// jump therefore acts as the single steps it spans, however it comes: Home
// and End, a fast thumb drag, a middle click in the trough, a value set
// through accessibility, or setPosition. Arrows, trough clicks, the mouse
// wheel and line and page keys step by one. A right click moves nothing and
// opens no menu of the bar's own, only its window's context menu, and
// while the bar has the keyboard focus it shows a dotted rectangle in its
// trough.
//
// The user sees and hears a jump as one event (OneEvent): the repaints,
// names and descriptions of its steps are applied once, after the last
// step, and then a screen reader is told once of the new value.
class ScrollBar : public QScrollBar {
public:
    ScrollBar(QWidget* parent, int minimum, int maximum);

    // Runs once for every position passed, after it is stored. It must not
    // move the bar itself.
    std::function<void()> onChange;

    // What a screen reader is told of the position: a value in a unit of
    // this many positions, and the text it speaks. By default the position
    // itself.
    int positionsPerUnit = 1;
    std::function<QString(int position)> speak;

    int position() const { return handled_; }
    // Limits the value to the range. A new position enables the bar and is
    // then reached as above: the change handler has run for every position
    // on the way before this returns.
    void setPosition(int position);
    // Moves as the user does: nothing while disabled.
    void moveTo(int position);

    // The value a screen reader reads for a position, and back.
    double valueOf(int position) const { return double(position) / positionsPerUnit; }
    int positionOf(double value) const;
    QString valueText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void walkTo(int reached);

    int handled_;  // the last position stored, for which the change handler has run
    bool walking_ = false;
};
