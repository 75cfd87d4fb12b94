#include "app/TForm1.h"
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

// Where STOP puts the electrons and holes, in this order.
struct StartPlace {
    Picture* TForm1::*picture;
    int left;
};
constexpr StartPlace startPlaces[] = {
    {&TForm1::Image1, 498},  {&TForm1::Image2, 536},  {&TForm1::Image3, 568},  {&TForm1::Image4, 608},
    {&TForm1::Image5, 648},  {&TForm1::Image6, 688},  {&TForm1::Image7, 728},  {&TForm1::Image8, 768},
    {&TForm1::Image9, 800},  {&TForm1::Image10, 840}, {&TForm1::Image11, 256}, {&TForm1::Image12, 320},
    {&TForm1::Image13, 288}, {&TForm1::Image14, 216}, {&TForm1::Image15, 176}, {&TForm1::Image16, 64},
    {&TForm1::Image17, 144}, {&TForm1::Image18, 24},  {&TForm1::Image19, 96},  {&TForm1::Image20, -8},
    {&TForm1::Image41, 424}, {&TForm1::Image42, 460}, {&TForm1::Image43, 360}, {&TForm1::Image44, 392},
};

// The start heights of the roster: electrons, holes, acceptors, donors.
struct RosterTop {
    int first;
    int last;
    int top;
};
constexpr RosterTop rosterTops[] = {{1, 10, 100}, {11, 20, 225}, {21, 32, 174}, {33, 44, 150}};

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
}

void TForm1::stop()
{
    // 1.-3. The button, the clocks and the flag.
    Button1->setCaption("START");
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    State.Started = 0;

    // 4.-5. The chart before contact and no current.
    setAllVisible({Image59, Image60, Image61, Image62, Image63, Image64}, false);
    Image66->setVisible(true);
    setAllVisible({Image58, Image65, Image67, Image68, Image70, Image57}, false);

    // 6.-8. Every electron and hole back at its start place.
    for (const StartPlace& place : startPlaces)
        (this->*place.picture)->setLeft(place.left);
    for (const RosterTop& group : rosterTops) {
        for (int i = group.first; i <= group.last; ++i)
            Carriers[i]->setTop(group.top);
    }
    Image41->setTop(100);
    Image42->setTop(100);
    Image43->setTop(225);
    Image44->setTop(225);
    for (int i = 1; i <= 20; ++i)
        Carriers[i]->setVisible(true);
    setAllVisible({Image41, Image42, Image43, Image44}, true);
    setAllVisible({Image10, Image20}, false);

    // 9.-11. The scroll bar back at 0 V, disabled.
    ScrollBar1->setPosition(0);
    Label1->setCaption("Vnější napětí:  0,0 V");
    ScrollBar1->setEnabled(false);

    // 12.-14. No signs, flat bands, and both pictures redrawn.
    setAllVisible({Image47, Image48, Image45, Image46, Image49, Image50, Image69}, false);
    State.BandLevel = 7;
    PaintBox1->repaintNow();
    PaintBox2->repaintNow();
}
