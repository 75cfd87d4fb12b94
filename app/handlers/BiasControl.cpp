#include "app/ModelTexts.h"
#include "app/TForm1.h"
#include "model/Bias.h"
#include "model/Depletion.h"
#include "model/Roster.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

void TForm1::ScrollBar1Change()
{
    // 1. Nothing happens before START or during STOP's own reset.
    if (State.Started != 1)
        return;
    const int p = ScrollBar1->position();
    State.ScrollPosition = p;

    // 2. The current flows from 0.7 V on, faster at 0.8 V.
    Timer1->setEnabled(Conducts(p));
    if (Conducts(p))
        Timer1->setInterval(CurrentTickInterval(p));

    // 3. The read-out.
    Label1->setCaption(QString::fromStdString(VoltageReadOut(p, ModelTexts())));

    // 4. The bands of the new voltage, the carriers on them, and both graphs.
    State.BandLevel = p;
    ComputeBandCurves();
    PlaceCarriers();
    PaintBox1->repaintNow();
    PaintBox2->repaintNow();

    // 5. Space charge while no current flows.
    Image47->setVisible(!Conducts(p));
    Image48->setVisible(!Conducts(p));

    // 6. Polarity signs: minus at P and plus at N for reverse voltage, the opposite for forward voltage.
    Image46->setVisible(ReverseBias(p));
    Image50->setVisible(ReverseBias(p));
    Image45->setVisible(ForwardBias(p));
    Image49->setVisible(ForwardBias(p));

    // 7. The concentration chart of the voltage range.
    for (Picture* chart : {Image59, Image60, Image61, Image62, Image63, Image64, Image66})
        chart->setVisible(false);
    concentrationPicture(ConcentrationChartAt(p))->setVisible(true);

    // 8. The current strips of the circuit.
    for (Picture* strip : {Image58, Image65, Image67, Image68, Image70, Image57})
        strip->setVisible(Conducts(p));

    // 9. The battery reversed for reverse voltage.
    Image69->setVisible(ReverseBias(p));

    // 10. Just below conduction every electron and hole returns to its equilibrium place.
    if (p == HomePosition) {
        for (int i : MobileCarriers)
            Carriers[i]->setLeft(State.HomeLeft[i]);
        PlaceCarriers();
        for (int i : MobileCarriers)
            Carriers[i]->setVisible(true);
        Carriers[OffDiagramElectron]->setVisible(false);
        Carriers[OffDiagramHole]->setVisible(false);
    }

    // 11. Below it the carriers at the depletion edges follow the strip.
    if (EdgeCarriersFollowStrip(p))
        moveDepletionEdgeCarriers();

    // 12.
    State.PreviousLevel = p;
    describeState();

    // 13. The walk so far, for a link to this state.
    followWalk(p);
}

void TForm1::followWalk(int position)
{
    // At 0,6 V the walk begins anew; a step on in the same direction moves
    // its end, any other turns it.
    if (position == HomePosition) {
        walk_ = {position};
        return;
    }
    const auto n = walk_.size();
    const bool onward = n > 1 && (position > walk_[n - 1]) == (walk_[n - 1] > walk_[n - 2]);
    if (onward)
        walk_.back() = position;
    else
        walk_.push_back(position);
}

void TForm1::moveDepletionEdgeCarriers()
{
    MobileLefts lefts;
    for (int i : MobileCarriers)
        lefts[i] = Carriers[i]->left();
    FollowDepletionEdges(State, lefts);
    for (int i : MobileCarriers)
        Carriers[i]->setLeft(lefts[i]);
}
