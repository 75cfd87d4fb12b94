#include "toolkit/Timer.h"

Timer::Timer(QObject* owner, int interval, bool enabled)
    : QObject(owner)
    , interval_(interval)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::setInterval(int interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    if (timer_.isActive())
        timer_.start(interval_);
}
