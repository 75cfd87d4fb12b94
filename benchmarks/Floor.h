#pragma once

#include <QWidget>

#include <vector>

// The floor programs: what plain Qt windows cost, without anything of the
// simulation.

// The controls of the start's floor, at the simulation's places: one label
// in a serif face, one push button and one scroll bar.
void addFloorControls(QWidget& window);

// The floor of a tick of the running current: the window of the start's
// floor with two white areas at the places of the band diagram and of the
// circuit, in which 24 small pictures move at each tick as the visible
// carriers and current strips do at +0,8 V: nine electrons 4 pixels left and
// nine holes 4 pixels right along their runs, each a transparent 17 x 17
// picture, and six transparent strips of 3 pixels 2 pixels along their
// wires, back by 14 pixels at every eighth tick.
class FloorCurrent : public QWidget {
public:
    FloorCurrent();

    // The interval of the simulation's current at +0,8 V, in milliseconds.
    static constexpr int interval = 70;

    // Moves every picture one step; Qt repaints what they uncovered and
    // entered at its next paint.
    void tick();

private:
    struct Mover {
        QWidget* picture;
        int step;   // pixels per tick along the run
        int start;  // where the run starts, and the picture comes back to
        int end;    // the last place on the run
        bool vertical;
    };
    std::vector<Mover> carriers_;
    std::vector<Mover> strips_;
    int phase_ = 0;
};
