#include "app/TForm1.h"
#include "model/CarrierPlacement.h"
#include "model/Roster.h"
#include "toolkit/Picture.h"
#include "toolkit/Timer.h"

void TForm1::PlaceCarriers()
{
    const auto levelOf = [this](Picture* carrier, bool onValenceLevel) {
        const int left = carrier->left();
        return onValenceLevel ? ValenceLevel(State, left) : ConductionLevel(State, left);
    };

    // 1. Roster electrons: on the valence level once close to, or past, their hole.
    for (int i : RosterElectrons)
        Carriers[i]->setTop(levelOf(Carriers[i], RosterElectronOnValenceLevel(Carriers[i]->left(),
                                                                             Carriers[PairedHole(i)]->left())));
    // 2. Roster holes.
    for (int i : RosterHoles)
        Carriers[i]->setTop(levelOf(Carriers[i], true));
    // 3. Acceptor ions.
    for (int i : AcceptorIons)
        Carriers[i]->setTop(AcceptorLevel(State, Carriers[i]->left()));
    // 4. Donor ions.
    for (int i : DonorIons)
        Carriers[i]->setTop(DonorLevel(State, Carriers[i]->left()));

    // 5. While the current flows, pairs that have met and carriers beyond their run are hidden.
    if (Timer1->enabled()) {
        for (int i : RosterElectrons)
            Carriers[i]->setVisible(RosterElectronVisible(Carriers[i]->left(), Carriers[PairedHole(i)]->left()));
        for (int i : RosterHoles)
            Carriers[i]->setVisible(RosterHoleVisible(Carriers[i]->left(), Carriers[PairedElectron(i)]->left()));
    }

    // 6.-9. The junction pairs, each electron with its own distance to its hole.
    Image41->setTop(levelOf(Image41, JunctionElectronOnValenceLevel(Image41->left(), Image44->left(),
                                                                    Image41ValenceDistance)));
    Image42->setTop(levelOf(Image42, JunctionElectronOnValenceLevel(Image42->left(), Image43->left(),
                                                                    Image42ValenceDistance)));
    Image43->setTop(levelOf(Image43, true));
    Image44->setTop(levelOf(Image44, true));
}
