#include "app/PictureOfState.h"

#include "app/TForm1.h"
#include "model/Bias.h"
#include "toolkit/PictureFiles.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// How long the window may take to become active on the offscreen platform.
constexpr int ActivationMilliseconds = 5000;

} // namespace

void LeadToState(TForm1& form, const LessonState& state)
{
    // 1. START and the formation's ticks: all seven before a voltage is set.
    if (!state.walk.empty() || state.ticks) {
        form.Button1->setFocus(Qt::MouseFocusReason);
        form.Button1->click();
        const int formationTicks = !state.walk.empty() ? FlatBandLevel - EquilibriumBandLevel : *state.ticks;
        for (int tick = 0; tick < formationTicks; ++tick)
            form.Timer2Timer();
    }

    // 2. The bar walked to each voltage in turn one position at a time, as
    //    its arrows walk it.
    ScrollBar* bar = form.ScrollBar1;
    for (const int position : state.walk) {
        while (bar->position() != position)
            bar->moveTo(bar->position() + (position > bar->position() ? 1 : -1));
    }

    // 3. The current's ticks.
    if (!state.walk.empty() && state.ticks) {
        for (int tick = 0; tick < *state.ticks; ++tick)
            form.Timer1Timer();
    }
}

QString WritePictureOfState(TForm1& form, const PictureRequest& request)
{
    // 1. The window shown and active, as after the program's start, and its
    //    clocks held.
    form.show();
    form.activateWindow();
    const QDeadlineTimer deadline(ActivationMilliseconds);
    while (!form.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    form.holdClocks();

    // 2. The state.
    LeadToState(form, request.state);

    // 3. The picture at the scale, written whole or not at all.
    const QString title = translated("Window", "P-N přechod");
    return writeWhole(request.file, request.pdf ? pdfFile(recordPicture(form, request.scale), title)
                                                : pngFile(form.picture(request.scale)));
}
