#include "app/TForm1.h"
#include "model/Bias.h"
#include "model/CarrierPlacement.h"
#include "model/Roster.h"
#include "toolkit/Picture.h"

#include <span>

namespace {

// Each current strip moves 2 pixels per phase along its wire, clockwise.
struct StripTrack {
    Picture* TForm1::*strip;
    bool vertical; // moves its Top, else its Left
    int origin;
    int direction;
};
constexpr StripTrack stripTracks[] = {
    {&TForm1::Image58, false, 12, +1}, {&TForm1::Image65, false, 105, +1}, {&TForm1::Image67, false, 119, -1},
    {&TForm1::Image68, false, 33, -1}, {&TForm1::Image70, true, 30, -1},   {&TForm1::Image57, true, 13, +1},
};

// The carriers of one range of the roster, in order.
std::span<Picture* const> carriersOf(const TForm1& form, RosterRange range)
{
    return {&form.Carriers[range.first], static_cast<std::size_t>(range.last - range.first + 1)};
}

} // namespace

void TForm1::Timer1Timer()
{
    // 1. The next of eight phases.
    State.FlowPhase = NextFlowPhase(State.FlowPhase);

    // 2. The strips step around the circuit.
    const int k = State.FlowPhase;
    for (const StripTrack& track : stripTracks) {
        Picture* strip = this->*track.strip;
        const int place = track.origin + track.direction * 2 * k;
        if (track.vertical)
            strip->setTop(place);
        else
            strip->setLeft(place);
    }

    // 3. Electrons move left and re-enter on the N side.
    Picture::aboutToMoveSideways(carriersOf(*this, RosterElectrons), CurrentStep);
    for (int i : RosterElectrons)
        Carriers[i]->setLeft(NextElectronLeft(Carriers[i]->left()));

    // 4. Holes move right and re-enter on the P side.
    Picture::aboutToMoveSideways(carriersOf(*this, RosterHoles), CurrentStep);
    for (int i : RosterHoles)
        Carriers[i]->setLeft(NextHoleLeft(Carriers[i]->left()));

    // 5. Heights, and the pairs that have met vanish.
    PlaceCarriers();
}
