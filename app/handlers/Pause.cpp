#include "app/TForm1.h"
#include "toolkit/Timer.h"
#include "translations/Language.h"

void TForm1::PauseOrGoOn()
{
    setPaused(!paused_);
}

void TForm1::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;

    // 1. The clocks hold where they are, or go on from there: the formation
    //    and the current with them, and whatever the bar and START started
    //    meanwhile.
    if (paused)
        holdClocks();
    else
        releaseClocks();

    // 2. The caption says so, and a screen reader hears the window's new
    //    name; in full screen, where no caption shows, the white beside the
    //    window says so.
    setWindowTitle(paused ? translated("Window", "P-N přechod – pozastaveno") : translated("Window", "P-N přechod"));
    setNotice(paused ? translated("Window", "Pozastaveno") : QString());
}

void TForm1::holdClocks()
{
    Timer1->hold();
    Timer2->hold();
}

void TForm1::releaseClocks()
{
    Timer1->release();
    Timer2->release();
}
