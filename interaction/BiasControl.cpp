#include "app/TForm1.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <cstdlib>

namespace {

// "Vnější napětí: -1,5 V" and the like; two spaces after the colon when not negative.
QString voltageReadOut(int p)
{
    const int tenths = std::abs(p);
    return QString::fromUtf8(p < 0 ? "Vnější napětí: -" : "Vnější napětí:  ") + QString::number(tenths / 10) + "," +
           QString::number(tenths % 10) + " V";
}

// The concentration chart of each voltage range.
struct ChartRange {
    int lowest;
    int highest;
    Picture* TForm1::*chart;
};
constexpr ChartRange chartRanges[] = {
    {7, 8, &TForm1::Image64},     {4, 6, &TForm1::Image63},     {-4, 3, &TForm1::Image59},
    {-12, -5, &TForm1::Image60},  {-20, -13, &TForm1::Image61}, {-30, -21, &TForm1::Image62},
};

} // namespace

void TForm1::ScrollBar1Change()
{
    // 1. Nothing happens before START or during STOP's own reset.
    if (State.Started != 1)
        return;
    const int p = ScrollBar1->position();

    // 2. The current flows from 0.7 V on, faster at 0.8 V.
    Timer1->setEnabled(p > 6);
    if (p == 7)
        Timer1->setInterval(120);
    if (p == 8)
        Timer1->setInterval(70);

    // 3. The read-out.
    Label1->setCaption(voltageReadOut(p));

    // 4. The bands of the new voltage, the carriers on them, and both graphs.
    State.BandLevel = p;
    ComputeBandCurves();
    PlaceCarriers();
    PaintBox1->repaintNow();
    PaintBox2->repaintNow();

    // 5. Space charge while no current flows.
    Image47->setVisible(p < 7);
    Image48->setVisible(p < 7);

    // 6. Polarity signs: minus at P and plus at N for reverse voltage, the opposite for forward voltage.
    Image46->setVisible(p < 0);
    Image50->setVisible(p < 0);
    Image45->setVisible(p > 0);
    Image49->setVisible(p > 0);

    // 7. The concentration chart of the voltage range.
    for (Picture* chart : {Image59, Image60, Image61, Image62, Image63, Image64, Image66})
        chart->setVisible(false);
    for (const ChartRange& range : chartRanges) {
        if (range.lowest <= p && p <= range.highest)
            (this->*range.chart)->setVisible(true);
    }

    // 8. The current strips of the circuit.
    for (Picture* strip : {Image58, Image65, Image67, Image68, Image70, Image57})
        strip->setVisible(p > 6);

    // 9. The battery reversed for reverse voltage.
    Image69->setVisible(p < 0);

    // 10. At 0.6 V every electron and hole returns to its equilibrium place.
    if (p == 6) {
        for (int i = 1; i <= 20; ++i)
            Carriers[i]->setLeft(State.HomeLeft[i]);
        PlaceCarriers();
        for (int i = 1; i <= 20; ++i)
            Carriers[i]->setVisible(true);
        Carriers[10]->setVisible(false);
        Carriers[20]->setVisible(false);
    }

    // 11. Below it the carriers at the depletion edges follow the strip.
    if (p < 6)
        moveDepletionEdgeCarriers();

    // 12.
    State.PreviousLevel = p;
    describeState();
}

void TForm1::moveDepletionEdgeCarriers()
{
    const auto left = [this](int i) { return Carriers[i]->left(); };
    const auto setLeft = [this](int i, int value) { Carriers[i]->setLeft(value); };
    const int edge = 2 * (State.BandLevel - 8);

    // 1.-2. The electron just right of the strip, the hole just left of it.
    setLeft(1, State.CurveCentre.X - edge + 4);
    setLeft(12, State.CurveCentre.X + edge - 13);

    // 3. A wider strip pushes the neighbours outward, 20 pixels apart.
    if (State.BandLevel < State.PreviousLevel) {
        for (int i = 2; i <= 3; ++i) {
            if (left(i - 1) + 20 > left(i))
                setLeft(i, left(i - 1) + 20);
        }
        if (left(12) - 20 < left(13))
            setLeft(13, left(12) - 20);
        if (left(13) - 20 < left(11))
            setLeft(11, left(13) - 20);
    }

    // 4. A narrower strip lets the neighbours follow while beyond their equilibrium place.
    if (State.BandLevel > State.PreviousLevel) {
        for (int i = 2; i <= 3; ++i) {
            if (left(i) > State.HomeLeft[i])
                setLeft(i, left(i - 1) + 20);
        }
        if (left(13) < State.HomeLeft[13])
            setLeft(13, left(12) - 20);
        if (left(11) < State.HomeLeft[11])
            setLeft(11, left(13) - 20);
    }
}
