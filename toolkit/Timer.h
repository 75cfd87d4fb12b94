#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A clock that runs one handler every interval while enabled. Enabling it, or
// giving an enabled timer a new interval, starts a full period from now;
// disabling it stops the ticks at once. Writing the present value does nothing.
//
// A held timer delivers no tick and its time stands still: Enabled and
// Interval keep their values and rules, and what they start, start from the
// release. Released, an enabled timer goes on with what was left of its
// period when it was held, or with a full period where it was enabled or
// given a new interval while held. Holds nest: the timer runs again when the
// last is released.
class Timer : public QObject {
public:
    Timer(QObject* owner, int interval, bool enabled);

    std::function<void()> onTimer;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int interval);

    void hold();
    void release();
    bool held() const { return holds_ > 0; }

private:
    // Starts the period that is due: the rest of a held one, else a full one.
    void run();

    QTimer timer_;
    bool enabled_ = false;
    int interval_;
    int holds_ = 0;
    // What was left of the period when the timer was held, in milliseconds;
    // negative where a full period is due.
    int rest_ = -1;
};
