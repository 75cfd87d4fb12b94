#include "app/TForm1.h"
#include "model/BandCurves.h"
#include "model/CarrierPlacement.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/Timer.h"

void TForm1::ComputeBandCurves()
{
    ::ComputeBandCurves(State, PaintBox1->width(), PaintBox1->height());
}

void TForm1::PlaceCarriers()
{
    const auto levelOf = [this](Picture* carrier, bool onValenceLevel) {
        const int left = carrier->left();
        return onValenceLevel ? ValenceLevel(State, left) : ConductionLevel(State, left);
    };

    // 1. Roster electrons: on the valence level once close to, or past, their hole.
    for (int i = 1; i <= 10; ++i)
        Carriers[i]->setTop(levelOf(Carriers[i], RosterElectronOnValenceLevel(Carriers[i]->left(),
                                                                             Carriers[i + 10]->left())));
    // 2. Roster holes.
    for (int i = 11; i <= 20; ++i)
        Carriers[i]->setTop(levelOf(Carriers[i], true));
    // 3. Acceptor ions.
    for (int i = 21; i <= 32; ++i)
        Carriers[i]->setTop(AcceptorLevel(State, Carriers[i]->left()));
    // 4. Donor ions.
    for (int i = 33; i <= 44; ++i)
        Carriers[i]->setTop(DonorLevel(State, Carriers[i]->left()));

    // 5. While the current flows, pairs that have met and carriers beyond their run are hidden.
    if (Timer1->enabled()) {
        for (int i = 1; i <= 10; ++i)
            Carriers[i]->setVisible(RosterElectronVisible(Carriers[i]->left(), Carriers[i + 10]->left()));
        for (int i = 11; i <= 20; ++i)
            Carriers[i]->setVisible(RosterHoleVisible(Carriers[i]->left(), Carriers[i - 10]->left()));
    }

    // 6.-9. The junction pairs, each electron with its own distance to its hole.
    Image41->setTop(levelOf(Image41, JunctionElectronOnValenceLevel(Image41->left(), Image44->left(),
                                                                    Image41ValenceDistance)));
    Image42->setTop(levelOf(Image42, JunctionElectronOnValenceLevel(Image42->left(), Image43->left(),
                                                                    Image42ValenceDistance)));
    Image43->setTop(levelOf(Image43, true));
    Image44->setTop(levelOf(Image44, true));
}
