/*
 * Counts nested walks in one shared static state and queues actions while the count is above zero.
 * The destructor that brings it back to zero restores the windows' updates first, then runs the
 * queue.
 */
#include "toolkit/OneEvent.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Held {
    const void* object;
    OneEvent::What what;
    std::function<void()> apply;
};

struct Quieted {
    QPointer<QWidget> window;
    bool updatesEnabled;
};

struct Walk {
    int depth = 0;
    std::vector<Held> held;
    std::vector<Quieted> quieted;
};

Walk& walk()
{
    static Walk state;
    return state;
}

bool running()
{
    return walk().depth > 0;
}

} // namespace

OneEvent::OneEvent()
{
    ++walk().depth;
}

OneEvent::~OneEvent()
{
    if (--walk().depth > 0)
        return;
    for (const Quieted& quieted : std::exchange(walk().quieted, {})) {
        if (quieted.window)
            quieted.window->setUpdatesEnabled(quieted.updatesEnabled);
    }
    // The list is taken out first, so an action that starts a walk of its own fills a new one
    // instead of changing this one mid-loop.
    for (const Held& held : std::exchange(walk().held, {}))
        held.apply();
}

void OneEvent::apply(const void* object, What what, std::function<void()> apply)
{
    if (!running()) {
        apply();
        return;
    }
    std::vector<Held>& held = walk().held;
    const auto same = std::ranges::find_if(held, [&](const Held& h) { return h.object == object && h.what == what; });
    // Keeps its place: A, B, then A again runs A's newer action, then B's.
    if (same != held.end())
        same->apply = std::move(apply);
    else
        held.push_back({object, what, std::move(apply)});
}

void OneEvent::quiet(QWidget* window)
{
    if (!running())
        return;
    std::vector<Quieted>& quieted = walk().quieted;
    // A second entry would record false and, restored last, leave updates off.
    if (std::ranges::any_of(quieted, [&](const Quieted& q) { return q.window == window; }))
        return;
    quieted.push_back({window, window->updatesEnabled()});
    window->setUpdatesEnabled(false);
}
