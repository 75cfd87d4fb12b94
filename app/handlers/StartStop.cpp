#include "app/ModelTexts.h"
#include "app/TForm1.h"
#include "model/Bias.h"
#include "model/Roster.h"
#include "model/StartPlaces.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

namespace {

void setAllVisible(std::initializer_list<Picture*> pictures, bool visible)
{
    for (Picture* picture : pictures)
        picture->setVisible(visible);
}

} // namespace

void TForm1::Button1Click()
{
    if (Button1->caption() == "START")
        start();
    else
        stop();
    describeState();
}

void TForm1::start()
{
    Button1->setCaption("STOP");
    State.Started = 1;
    Image66->setVisible(false);
    Image59->setVisible(true);
    ComputeBandCurves();
    PlaceCarriers();
    PaintBox1->repaintNow();
    Timer2->setEnabled(true);
    // The bar's walk begins where it stands, at 0 V.
    walk_ = {RestPosition};
}

void TForm1::stop()
{
    // 1.-3. The button, the clocks and the flag; a pause ends with the clocks.
    Button1->setCaption("START");
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    // Does nothing unless a pause is on; then it also puts the plain window title back.
    setPaused(false);
    State.Started = 0;

    // 4.-5. The chart before contact and no current.
    setAllVisible({Image59, Image60, Image61, Image62, Image63, Image64}, false);
    Image66->setVisible(true);
    setAllVisible({Image58, Image65, Image67, Image68, Image70, Image57}, false);

    // 6.-8. Every electron and hole back at its start place.
    for (int i : MobileCarriers)
        Carriers[i]->setLeft(StartLeft(i));
    Image41->setLeft(JunctionStartLefts.image41);
    Image42->setLeft(JunctionStartLefts.image42);
    Image43->setLeft(JunctionStartLefts.image43);
    Image44->setLeft(JunctionStartLefts.image44);
    for (const StartTop& group : RosterStartTops) {
        for (int i : group.carriers)
            Carriers[i]->setTop(group.top);
    }
    Image41->setTop(ElectronStartTop);
    Image42->setTop(ElectronStartTop);
    Image43->setTop(HoleStartTop);
    Image44->setTop(HoleStartTop);
    for (int i : MobileCarriers)
        Carriers[i]->setVisible(true);
    setAllVisible({Image41, Image42, Image43, Image44}, true);
    // Comes after the loop over MobileCarriers, so these two end up hidden even if it has just
    // shown them.
    setAllVisible({Carriers[OffDiagramElectron], Carriers[OffDiagramHole]}, false);

    // 9.-11. The scroll bar back at 0 V, disabled.
    ScrollBar1->setPosition(RestPosition);
    // The bar, the model and the read-out take the same position, so that they agree.
    State.ScrollPosition = RestPosition;
    Label1->setCaption(QString::fromStdString(VoltageReadOut(RestPosition, ModelTexts())));
    ScrollBar1->setEnabled(false);

    // 12.-14. No signs, flat bands, and both pictures redrawn.
    setAllVisible({Image47, Image48, Image45, Image46, Image49, Image50, Image69}, false);
    // Timer2Timer lowers this by 1 per tick and ends only on exact equality with
    // EquilibriumBandLevel, so the next run has to begin from here.
    State.BandLevel = FlatBandLevel;
    PaintBox1->repaintNow();
    PaintBox2->repaintNow();
}
