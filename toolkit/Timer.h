#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A clock that runs one handler every interval while enabled. Enabling it, or
// giving an enabled timer a new interval, starts a full period from now;
// disabling it stops the ticks at once. Writing the present value does nothing.
class Timer : public QObject {
public:
    Timer(QObject* owner, int interval, bool enabled);

    std::function<void()> onTimer;

    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int interval);

private:
    QTimer timer_;
    int interval_;
};
