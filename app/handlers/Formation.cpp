#include "app/TForm1.h"
#include "model/CarrierPlacement.h"
#include "model/Depletion.h"
#include "model/Roster.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

namespace {

// How far each drifting picture moves at every tick, in the order it moves.
struct Drift {
    Picture* TForm1::*picture;
    int step;
};
constexpr Drift drifts[] = {
    {&TForm1::Image41, -7}, {&TForm1::Image42, -8}, {&TForm1::Image43, 8},  {&TForm1::Image44, 7},
    {&TForm1::Image1, -8},  {&TForm1::Image2, -10}, {&TForm1::Image3, -8},  {&TForm1::Image4, -6},
    {&TForm1::Image5, -5},  {&TForm1::Image6, -4},  {&TForm1::Image7, -2},  {&TForm1::Image8, -2},
    {&TForm1::Image12, 9},  {&TForm1::Image13, 10}, {&TForm1::Image11, 7},  {&TForm1::Image14, 6},
    {&TForm1::Image15, 5},  {&TForm1::Image17, 2},  {&TForm1::Image19, 1},  {&TForm1::Image16, 1},
    {&TForm1::Image18, 1},
};

// A junction pair vanishes once its electron stands left of its hole.
void vanishIfPassed(Picture* electron, Picture* hole)
{
    if (ElectronPassedHole(electron->left(), hole->left())) {
        electron->setVisible(false);
        hole->setVisible(false);
    }
}

} // namespace

void TForm1::Timer2Timer()
{
    // 1. The bands bend one step further.
    State.BandLevel = State.BandLevel - 1;

    // 2. Majority carriers drift towards the junction.
    for (const Drift& drift : drifts) {
        Picture* picture = this->*drift.picture;
        picture->setLeft(picture->left() + drift.step);
    }

    // 3. The space charge shows.
    Image47->setVisible(true);
    Image48->setVisible(true);

    // 4.-5. The junction pairs recombine.
    vanishIfPassed(Image41, Image44);
    vanishIfPassed(Image42, Image43);

    // 6.-8. The new diagram with the carriers on it.
    ComputeBandCurves();
    PlaceCarriers();
    PaintBox1->repaintNow();

    // 9. At equilibrium the formation ends and the voltage can be set; the carriers at the
    //    depletion edges stand just outside the strip.
    if (State.BandLevel == EquilibriumBandLevel) {
        Timer2->setEnabled(false);
        for (int i : MobileCarriers)
            Carriers[i]->setLeft(State.HomeLeft[i]);
        Carriers[EdgeElectron]->setLeft(EdgeElectronLeft(State));
        Carriers[EdgeHole]->setLeft(EdgeHoleLeft(State));
        ScrollBar1->setEnabled(true);
    }
    describeState();
}
