/*
 * Keeps a precise QTimer in step with the enabled flag, the hold count and the rest of an
 * interrupted period. hold() records that rest, the setters discard it, and run() uses it up when
 * it starts the clock.
 */
#include "toolkit/Timer.h"

Timer::Timer(QObject* owner, int interval, bool enabled)
    : QObject(owner)
    , interval_(interval)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The rest of a held period has run out: full periods from this tick on.
        if (timer_.interval() != interval_)
            timer_.start(interval_);
        if (onTimer)
            onTimer();
    });
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rest_ = -1;
    if (!enabled)
        timer_.stop();
    else if (!held())
        run();
}

void Timer::setInterval(int interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    rest_ = -1;
    if (enabled_ && !held())
        run();
}

void Timer::hold()
{
    if (holds_++ > 0 || !timer_.isActive())
        return;
    rest_ = timer_.remainingTime();
    timer_.stop();
}

void Timer::release()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    if (enabled_)
        run();
}

void Timer::run()
{
    // Held 300 ms into a period of 1000, the timer restarts with 700; the tick that follows puts
    // 1000 back.
    timer_.start(rest_ >= 0 ? rest_ : interval_);
    rest_ = -1;
}
