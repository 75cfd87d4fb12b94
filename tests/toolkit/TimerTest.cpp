/*
 * Checks when a timer ticks after it is enabled, disabled, given a new interval, held or released.
 * A log takes over the timer's handler and notes the time of each tick, and the tests run the
 * event loop for a while or until enough ticks have come. Ticks arrive only while an event loop
 * runs, so a test can block the thread on purpose to make one overdue. Lower bounds tell a full
 * period from the rest of an old one, and upper bounds leave room for a slow machine.
 */
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <functional>
#include <vector>

// These tests run the real event loop with short intervals. They check the
// order of events with margins of tens of milliseconds, never exact times.

namespace {

// Runs the event loop for `ms` milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    // A precise timer, because Qt's default kind may be off by about five percent. With the loop
    // as its context, the shot cannot outlive it.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Logs the ticks of a timer in milliseconds since the log was made.
class TickLog {
public:
    // Replaces the timer's handler with one that refers to this log, so the log has to exist
    // whenever the timer can tick.
    explicit TickLog(Timer& timer)
    {
        timer.onTimer = [this] {
            // The tick is logged first, so `during` can tell which one it is from the size of the
            // list. The loop is told to quit last, so a waiting test goes on only after `during`
            // has finished.
            ticks.push_back(clock.elapsed());
            if (during)
                during();
            if (loop_ && ticks.size() >= wanted_)
                loop_->quit();
        };
        clock.start();
    }

    qint64 now() const { return clock.elapsed(); }

    // Runs the event loop until `count` ticks have arrived in all, at most `limit` ms.
    void waitForTicks(std::size_t count, int limit)
    {
        // Ticks logged earlier count too. A test that wants only new ones clears the list first.
        if (ticks.size() >= count)
            return;
        QEventLoop loop;
        loop_ = &loop;
        wanted_ = count;
        // Bound to the local loop, so this limit is dropped with it when the ticks come in time.
        QTimer::singleShot(limit, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop dies on return, and later ticks must not reach for it.
        loop_ = nullptr;
    }

    std::vector<qint64> ticks;
    // Runs inside each tick, after it is logged.
    std::function<void()> during;

private:
    QElapsedTimer clock;
    QEventLoop* loop_ = nullptr;
    std::size_t wanted_ = 0;
};

} // namespace

TEST(Timer, EnablingStartsAFullPeriod)
{
    Timer timer(nullptr, 40, false);
    TickLog log(timer);
    timer.setEnabled(true);
    runFor(25);
    timer.setEnabled(false);
    // On a busy machine the first period can end before the loop above
    // returns; only the tick after enabling again is the one to time.
    log.ticks.clear();
    // About 25 of the 40 ms had passed when the timer was disabled. Had it kept the rest, the tick
    // would come some 15 ms from here.
    const qint64 enabled = log.now();
    timer.setEnabled(true);
    log.waitForTicks(1, 500);
    ASSERT_EQ(log.ticks.size(), 1u);
    // One less than the period, since elapsed() gives whole milliseconds and cuts off the
    // fraction.
    EXPECT_GE(log.ticks[0] - enabled, 39) << "not the rest of the dropped period";
}

TEST(Timer, ANewIntervalOfAnEnabledTimerStartsAFullPeriodFromNow)
{
    struct Row {
        const char* name;
        int interval;
        int runBefore;
        int newInterval;
    };
    // In the first row 20 ms of the old period are left, so a tick at 50 shows a fresh start. In
    // the second the old period would run to 300, and the upper bound of 140 shows that the new
    // interval is already in force.
    const Row rows[] = {
        {"WhileRunning", 60, 40, 50},
        {"RightAfterEnabling", 300, 0, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Timer timer(nullptr, row.interval, false);
        TickLog log(timer);
        timer.setEnabled(true);
        if (row.runBefore > 0)
            runFor(row.runBefore);
        const qint64 written = log.now();
        timer.setInterval(row.newInterval);
        log.waitForTicks(1, 1000);
        ASSERT_EQ(log.ticks.size(), 1u);
        EXPECT_GE(log.ticks[0] - written, row.newInterval - 1);
        EXPECT_LT(log.ticks[0] - written, row.newInterval + 100);
    }
}

TEST(Timer, WritingThePresentValueDoesNotRestartThePeriod)
{
    struct Row {
        const char* name;
        std::function<void(Timer&)> write;
    };
    const Row rows[] = {
        {"Interval", [](Timer& timer) { timer.setInterval(timer.interval()); }},
        {"Enabled", [](Timer& timer) { timer.setEnabled(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Timer timer(nullptr, 100, false);
        TickLog log(timer);
        const qint64 enabled = log.now();
        timer.setEnabled(true);
        // Far enough into the 100 ms that a restart is clearly visible: the tick is due at 100, or
        // at about 180 if the write restarted the period.
        runFor(80);
        row.write(timer);
        log.waitForTicks(1, 500);
        ASSERT_EQ(log.ticks.size(), 1u);
        EXPECT_LT(log.ticks[0] - enabled, 170) << "a restarted period would end at 180 ms";
    }
}

TEST(Timer, DisablingStopsTheTicksAtOnceEvenWhenOneIsDue)
{
    Timer timer(nullptr, 20, false);
    TickLog log(timer);
    timer.setEnabled(true);
    // Sleeping blocks the thread without running the event loop. Three periods pass, yet no tick
    // can be delivered before the timer is disabled.
    QThread::msleep(60);
    timer.setEnabled(false);
    runFor(80);
    EXPECT_TRUE(log.ticks.empty());
}

TEST(Timer, TicksMissedWhileAHandlerRunsAreLost)
{
    Timer timer(nullptr, 20, false);
    TickLog log(timer);
    log.during = [&] {
        // Only the first tick sleeps, for eight periods of 20 ms.
        if (log.ticks.size() == 1)
            QThread::msleep(160);
    };
    timer.setEnabled(true);
    log.waitForTicks(1, 500);
    ASSERT_EQ(log.ticks.size(), 1u);
    // Time for five ticks. If the eight missed ones were made up there would be about thirteen, so
    // the limit of seven keeps the two cases apart with some margin.
    runFor(100);
    const std::size_t after = log.ticks.size() - 1;
    EXPECT_GE(after, 1u) << "the timer goes on";
    EXPECT_LE(after, 7u) << "the eight ticks missed are not delivered on top of the five due";
    timer.setEnabled(false);
}

TEST(Timer, AHeldTimerTicksNotAndGoesOnWithTheRestOfItsPeriod)
{
    Timer timer(nullptr, 300, false);
    TickLog log(timer);
    const qint64 enabled = log.now();
    timer.setEnabled(true);
    runFor(100);
    // Worked out just before the hold: after about 100 of the 300 ms some 200 are left.
    const qint64 rest = 300 - (log.now() - enabled);
    timer.hold();
    ASSERT_TRUE(log.ticks.empty()) << "the first period ended before the hold";
    // Longer than a whole period, so a timer that ran on in spite of the hold would tick here.
    runFor(400);
    EXPECT_TRUE(log.ticks.empty()) << "a tick while held";
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 300);

    // Taken before release(), so that the time the call needs cannot make the wait look too short.
    const qint64 released = log.now();
    timer.release();
    log.waitForTicks(2, 1500);
    ASSERT_EQ(log.ticks.size(), 2u);
    // What was left of the period, not a full one.
    EXPECT_GE(log.ticks[0] - released, rest - 10);
    // With about 200 ms left the limit is near 280, below the 300 of a full period.
    EXPECT_LT(log.ticks[0] - released, rest + 80);
    // Then full periods again.
    EXPECT_GE(log.ticks[1] - log.ticks[0], 299);
    timer.setEnabled(false);
}

TEST(Timer, WhatStartsWhileHeldStartsAFullPeriodAtTheRelease)
{
    struct Row {
        const char* name;
        bool enabledBefore;
        std::function<void(Timer&)> write;
    };
    // What each write does during the hold: enable a timer that was off, change the interval, or
    // drop the started period and begin anew.
    const Row rows[] = {
        {"Enabled", false, [](Timer& timer) { timer.setEnabled(true); }},
        {"NewInterval", true, [](Timer& timer) { timer.setInterval(200); }},
        {"DisabledAndEnabledAgain", true, [](Timer& timer) {
             timer.setEnabled(false);
             timer.setEnabled(true);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Timer timer(nullptr, 150, row.enabledBefore);
        TickLog log(timer);
        // Shorter than the 150 ms period, so an enabled timer is held in mid period with no tick
        // logged and about 50 ms left.
        runFor(100);
        timer.hold();
        row.write(timer);
        runFor(200);
        EXPECT_TRUE(log.ticks.empty());
        const qint64 released = log.now();
        timer.release();
        log.waitForTicks(1, 1000);
        ASSERT_EQ(log.ticks.size(), 1u);
        // Asks the timer for its interval because the second row changes it to 200. The other rows
        // expect 150, not the 50 that were left.
        EXPECT_GE(log.ticks[0] - released, timer.interval() - 1);
        timer.setEnabled(false);
    }
}

TEST(Timer, HoldsNestAndWritesWhileHeldKeepTheirRules)
{
    Timer timer(nullptr, 100, true);
    TickLog log(timer);
    timer.hold();
    timer.hold();
    // The present values change nothing; disabling stops the timer for good.
    timer.setEnabled(true);
    // Writing 100 again must not count as a new interval, and must not end a hold either.
    timer.setInterval(100);
    // Two holds and one release leave the timer held. The wait below spans more than two periods.
    timer.release();
    runFor(250);
    EXPECT_TRUE(log.ticks.empty()) << "one hold is left";
    EXPECT_TRUE(timer.held());
    // Disabled before the last release, so that release must not start the timer again.
    timer.setEnabled(false);
    timer.release();
    EXPECT_FALSE(timer.held());
    runFor(250);
    EXPECT_TRUE(log.ticks.empty()) << "disabled while held";
    EXPECT_FALSE(timer.enabled());
}
