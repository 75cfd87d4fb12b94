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

    // 2. START and the formation's ticks: all seven before a voltage is set.
    if (request.position || request.ticks) {
        form.Button1->click();
        const int formationTicks = request.position ? FlatBandLevel - EquilibriumBandLevel : *request.ticks;
        for (int tick = 0; tick < formationTicks; ++tick)
            form.Timer2Timer();
    }

    // 3. The bar walked to the voltage one position at a time, as its arrows walk it.
    if (request.position) {
        ScrollBar* bar = form.ScrollBar1;
        while (bar->position() != *request.position)
            bar->moveTo(bar->position() + (*request.position > bar->position() ? 1 : -1));
    }

    // 4. The current's ticks.
    if (request.position && request.ticks) {
        for (int tick = 0; tick < *request.ticks; ++tick)
            form.Timer1Timer();
    }

    // 5. The picture at the scale, written whole or not at all.
    const QString title = translated("Window", "P-N přechod");
    return writeWhole(request.file, request.pdf ? pdfFile(recordPicture(form, request.scale), title)
                                                : pngFile(form.picture(request.scale)));
}
