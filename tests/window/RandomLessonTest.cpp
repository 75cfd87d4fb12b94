#include "model/CarrierPlacement.h"
#include "tests/support/StartPlaces.h"
#include "tests/support/StateTable.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Long random lessons on the real window: clicks on Button1, every kind of
// change of ScrollBar1 and ticks of the running timers, in random order, with
// the invariants of the window checked after every event and every change.
// A jump of the bar passes every position between, one change each.
// The window is not shown, so its immediate repaints cost nothing; grabs at
// random moments run every paint handler.
//
// The environment sets the run (defaults in brackets):
//   LESSON_SEED    seed of the first lesson; lesson k plays seed + k   [1]
//   LESSON_COUNT   number of lessons, each in a fresh window           [20]
//   LESSON_EVENTS  events per lesson                                   [5000]
//   LESSON_SHRINK_SECONDS  time allowed for cutting down a failing lesson [60]
//
// A failing lesson is replayed in fresh windows to cut its events down to a
// short sequence that still fails; the seed and that sequence are printed.

namespace {

int setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// One thing that happens to the window.
enum class Action {
    ClickButton1,  // a mouse click on Button1
    FormationTick, // a tick of Timer2, while it runs
    CurrentTick,   // a tick of Timer1, while it runs
    PressKey,      // a key on ScrollBar1: detail is the key
    ClickBar,      // a mouse click on an arrow or the trough: detail is the part
    DragThumb,     // a drag of the thumb towards a position: detail, in pixels per mouse move: step
    SetPosition,   // an assignment of the position: detail
    Grab,          // a grab of the whole window, which runs every paint handler
};

struct Event {
    Action action;
    int detail = 0;
    int step = 0;
};

struct KeyName {
    int key;
    const char* name;
};
constexpr KeyName keyNames[] = {
    {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},       {Qt::Key_Up, "Up"},     {Qt::Key_Down, "Down"},
    {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},
};

std::string describe(const Event& event)
{
    switch (event.action) {
    case Action::ClickButton1:
        return "click on Button1";
    case Action::FormationTick:
        return "Timer2 tick";
    case Action::CurrentTick:
        return "Timer1 tick";
    case Action::PressKey:
        for (const KeyName& key : keyNames) {
            if (key.key == event.detail)
                return std::string("key ") + key.name;
        }
        return "key " + std::to_string(event.detail);
    case Action::ClickBar:
        return event.detail == QStyle::SC_ScrollBarSubLine   ? "click on the left arrow"
               : event.detail == QStyle::SC_ScrollBarAddLine ? "click on the right arrow"
               : event.detail == QStyle::SC_ScrollBarSubPage ? "click on the trough left of the thumb"
                                                             : "click on the trough right of the thumb";
    case Action::DragThumb:
        return "thumb drag to " + std::to_string(event.detail) + " by " + std::to_string(event.step) + " px";
    case Action::SetPosition:
        return "setPosition(" + std::to_string(event.detail) + ")";
    case Action::Grab:
        return "grab of the window";
    }
    return "?";
}

// Runs of equal events are written once with their count.
std::string describe(const std::vector<Event>& events)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < events.size();) {
        std::size_t j = i;
        const std::string name = describe(events[i]);
        while (j < events.size() && describe(events[j]) == name)
            ++j;
        text << "\n  " << name;
        if (j - i > 1)
            text << " x" << j - i;
        i = j;
    }
    return text.str();
}

QRect partOf(const ScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// Lefts of the roster electrons and holes (1..20) and of Image41 .. Image44 (21..24).
using Lefts = std::array<int, 25>;

// One lesson in a fresh window: plays events, keeps track of the state the
// window should be in, and checks the invariants after every event and change.
// Failures are reported to gtest as they are found.
class Lesson {
public:
    Lesson()
        : form_(std::make_unique<TForm1>())
    {
        auto change = form_->ScrollBar1->onChange;
        form_->ScrollBar1->onChange = [this, change] {
            leftsBeforeLastPlacement_ = leftsNow();
            change();
            if (operatingBar_) {
                ++changes_;
                afterChange();
            }
        };
        leftsBeforeLastPlacement_ = leftsNow();
    }

    // Plays an event if the window can receive it now; returns whether it did.
    bool play(const Event& event);
    // The next event of a random lesson, drawn for the state the window is in.
    Event draw(std::mt19937& random) const;
    const std::array<bool, 39>& positionsReached() const { return reached_; }
    int changes() const { return changes_; }

private:
    Lefts leftsNow() const;
    void afterChange();
    void checkWindow() const;
    void checkCarriers() const;
    void dragThumb(int target, int step);
    void grabWindow() const;

    std::unique_ptr<TForm1> form_;
    WindowState expected_ = WindowState::NotStarted;
    int formationTicks_ = 0;
    bool stopped_ = false;
    bool currentTicked_ = false;
    bool operatingBar_ = false;
    int changes_ = 0;
    std::array<bool, 39> reached_{}; // positions -30 .. 8 that a change by the user reached
    Lefts leftsBeforeLastPlacement_{};
};

Lefts Lesson::leftsNow() const
{
    Lefts lefts{};
    for (int i = 1; i <= 20; ++i)
        lefts[static_cast<std::size_t>(i)] = form_->Carriers[i]->left();
    const Picture* junction[] = {form_->Image41, form_->Image42, form_->Image43, form_->Image44};
    for (std::size_t k = 0; k < 4; ++k)
        lefts[21 + k] = junction[k]->left();
    return lefts;
}

bool Lesson::play(const Event& event)
{
    TForm1& form = *form_;
    // Ticks come only from running timers, and the user moves only an enabled bar.
    switch (event.action) {
    case Action::FormationTick:
        if (!form.Timer2->enabled())
            return false;
        break;
    case Action::CurrentTick:
        if (!form.Timer1->enabled())
            return false;
        break;
    case Action::PressKey:
    case Action::ClickBar:
    case Action::DragThumb:
    case Action::SetPosition:
        if (!form.ScrollBar1->isEnabled())
            return false;
        break;
    case Action::ClickButton1:
    case Action::Grab:
        break;
    }

    const int changesBefore = changes_;
    switch (event.action) {
    case Action::ClickButton1:
        leftsBeforeLastPlacement_ = leftsNow();
        ClickButton1(form);
        stopped_ = stopped_ || expected_ != WindowState::NotStarted;
        expected_ = expected_ == WindowState::NotStarted ? WindowState::Forming : WindowState::NotStarted;
        formationTicks_ = 0;
        break;
    case Action::FormationTick:
        leftsBeforeLastPlacement_ = leftsNow();
        TickFormation(form, 1);
        ++formationTicks_;
        if (formationTicks_ == 7)
            expected_ = WindowState::Biased;
        break;
    case Action::CurrentTick:
        leftsBeforeLastPlacement_ = leftsNow();
        TickCurrent(form, 1);
        currentTicked_ = true;
        break;
    // Each change of the bar is checked as it happens, by the wrapper of its handler.
    case Action::PressKey:
        operatingBar_ = true;
        QTest::keyClick(form.ScrollBar1, static_cast<Qt::Key>(event.detail));
        break;
    case Action::ClickBar:
        operatingBar_ = true;
        QTest::mouseClick(form.ScrollBar1, Qt::LeftButton, Qt::NoModifier,
                          partOf(*form.ScrollBar1, static_cast<QStyle::SubControl>(event.detail)).center());
        break;
    case Action::DragThumb:
        operatingBar_ = true;
        dragThumb(event.detail, event.step);
        break;
    case Action::SetPosition:
        operatingBar_ = true;
        JumpScrollBarTo(form, event.detail);
        break;
    case Action::Grab:
        grabWindow();
        break;
    }
    operatingBar_ = false;
    if (changes_ == changesBefore)
        checkWindow();
    return true;
}

void Lesson::dragThumb(int target, int step)
{
    ScrollBar& bar = *form_->ScrollBar1;
    QPoint at = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const int direction = target < bar.position() ? -1 : 1;
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    while (bar.position() != target && at.x() > -20 && at.x() < bar.width() + 20) {
        at.rx() += direction * step;
        QTest::mouseMove(&bar, at);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
}

// Painting changes nothing but pixels: not the state, not a component.
void Lesson::grabWindow() const
{
    const auto components = [this] {
        std::vector<std::pair<QRect, bool>> all;
        for (const QWidget* widget : form_->client()->findChildren<QWidget*>())
            all.emplace_back(widget->geometry(), widget->isHidden());
        return all;
    };
    static_assert(std::has_unique_object_representations_v<SimulationState>);
    const SimulationState state = form_->State;
    const auto before = components();

    const QImage grab = form_->grab().toImage();

    EXPECT_FALSE(grab.isNull());
    EXPECT_EQ(std::memcmp(&state, &form_->State, sizeof state), 0) << "a paint handler changed the state";
    EXPECT_TRUE(components() == before) << "a paint handler moved, showed or hid a component";
}

void Lesson::afterChange()
{
    reached_[static_cast<std::size_t>(form_->ScrollBar1->position() + 30)] = true;
    if (expected_ == WindowState::Biased || expected_ == WindowState::Conducting)
        expected_ = form_->ScrollBar1->position() > 6 ? WindowState::Conducting : WindowState::Biased;
    checkWindow();
}

Event Lesson::draw(std::mt19937& random) const
{
    const TForm1& form = *form_;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const double r = chance(random);
    if (r < 0.005)
        return {Action::Grab};
    if (form.Timer2->enabled())
        return {r < 0.06 ? Action::ClickButton1 : Action::FormationTick};
    if (form.State.Started == 0)
        return {Action::ClickButton1};
    if (r < 0.009)
        return {Action::ClickButton1};
    if (form.Timer1->enabled() && r < 0.9)
        return {Action::CurrentTick};

    // A change of the scroll bar: a step of one position, or a jump.
    enum Change { StepKey, ClickBar, Home, End, Drag, Assign };
    const auto change = static_cast<Change>(std::discrete_distribution({3, 2, 1, 1, 1, 2})(random));
    if (change == StepKey) {
        constexpr Qt::Key stepKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                        Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        return {Action::PressKey, stepKeys[std::uniform_int_distribution(0, 5)(random)]};
    }
    if (change == ClickBar) {
        constexpr QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                                QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
        QStyle::SubControl part = parts[std::uniform_int_distribution(0, 3)(random)];
        // With the thumb at an end there is no trough beside it: the arrow of that side instead.
        if (partOf(*form.ScrollBar1, part).isEmpty())
            part = part == QStyle::SC_ScrollBarSubPage ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
        return {Action::ClickBar, static_cast<int>(part)};
    }

    // Jumps favour the forward end, where the current flows.
    if (change == Home || change == End)
        return {Action::PressKey, change == Home ? Qt::Key_Home : Qt::Key_End};
    const int target = chance(random) < 0.4 ? std::uniform_int_distribution(5, 8)(random)
                                            : std::uniform_int_distribution(-30, 8)(random);
    if (change == Drag)
        return {Action::DragThumb, target, std::uniform_int_distribution(1, 40)(random)};
    return {Action::SetPosition, target};
}

void Lesson::checkWindow() const
{
    const TForm1& form = *form_;
    EXPECT_TRUE(IsInState(form, expected_));
    if (expected_ == WindowState::Forming) {
        EXPECT_EQ(form.State.BandLevel, 7 - formationTicks_);
    }

    // Pictures.
    int chartsShown = 0;
    for (const Picture* chart : {form.Image59, form.Image60, form.Image61, form.Image62, form.Image63, form.Image64,
                                 form.Image66})
        chartsShown += chart->visible() ? 1 : 0;
    EXPECT_EQ(chartsShown, 1) << "concentration charts shown";
    EXPECT_FALSE(form.Image45->visible() && form.Image46->visible()) << "both polarity signs at the P end";
    EXPECT_FALSE(form.Image49->visible() && form.Image50->visible()) << "both polarity signs at the N end";
    for (const Picture* strip : {form.Image58, form.Image65, form.Image67, form.Image68, form.Image70, form.Image57})
        EXPECT_EQ(strip->visible(), expected_ == WindowState::Conducting) << strip->objectName().toStdString();
    EXPECT_FALSE(form.Image24->visible());
    EXPECT_FALSE(form.Image36->visible());
    if (expected_ == WindowState::Biased || expected_ == WindowState::Conducting) {
        for (const Picture* carrier : {form.Image41, form.Image42, form.Image43, form.Image44})
            EXPECT_FALSE(carrier->visible()) << carrier->objectName().toStdString();
    }

    // Carriers and current.
    if (form.State.Started == 1)
        checkCarriers();
    if (currentTicked_) {
        EXPECT_GE(form.State.FlowPhase, 1);
        EXPECT_LE(form.State.FlowPhase, 8);
    } else {
        EXPECT_EQ(form.State.FlowPhase, 0);
    }

    // After STOP.
    if (expected_ == WindowState::NotStarted && stopped_) {
        EXPECT_TRUE(IsAtStartPlaces(form));
    }
}

void Lesson::checkCarriers() const
{
    const TForm1& form = *form_;
    const SimulationState& state = form.State;
    const Lefts now = leftsNow();
    // Where the placement puts picture i for these Lefts, on the present bands.
    const auto placed = [&](std::size_t i, const Lefts& lefts) {
        const int left = lefts[i];
        bool valence = true;
        if (i <= 10)
            valence = RosterElectronOnValenceLevel(left, lefts[i + 10]);
        else if (i == 21)
            valence = JunctionElectronOnValenceLevel(left, lefts[24], Image41ValenceDistance);
        else if (i == 22)
            valence = JunctionElectronOnValenceLevel(left, lefts[23], Image42ValenceDistance);
        return valence ? ValenceLevel(state, left) : ConductionLevel(state, left);
    };
    const Picture* junction[] = {form.Image41, form.Image42, form.Image43, form.Image44};
    const std::size_t last = expected_ == WindowState::Forming ? 24 : 20;
    for (std::size_t i = 1; i <= last; ++i) {
        const Picture* picture = i <= 20 ? form.Carriers[static_cast<int>(i)] : junction[i - 21];
        // The moves of an event may follow its placement: the height may still
        // be the one of the Left before the last event that placed the carriers.
        const int before = placed(i, leftsBeforeLastPlacement_);
        const int after = placed(i, now);
        const int top = picture->top();
        EXPECT_TRUE(std::min(before, after) <= top && top <= std::max(before, after))
            << picture->objectName().toStdString() << " at Left " << now[i] << " (before "
            << leftsBeforeLastPlacement_[i] << ") has Top " << top << ", placed at " << after << " (before " << before
            << ")";
    }
    for (int i = 21; i <= 44; ++i) {
        const Picture* ion = form.Carriers[i];
        EXPECT_EQ(ion->top(), i <= 32 ? AcceptorLevel(state, ion->left()) : DonorLevel(state, ion->left()))
            << ion->objectName().toStdString();
    }

    // The depletion strip covers the Panel1 columns from its left edge up to,
    // not including, its right edge; a carrier covers 12 columns.
    if (expected_ == WindowState::Biased) {
        const int halfWidth = 2 * (state.BandLevel - 8);
        const int leftEdge = state.CurveCentre.X + halfWidth;
        const int rightEdge = state.CurveCentre.X - halfWidth;
        for (int i = 1; i <= 20; ++i) {
            const int left = form.Carriers[i]->left();
            EXPECT_TRUE(left + 11 < leftEdge || left >= rightEdge)
                << form.Carriers[i]->objectName().toStdString() << " at Left " << left
                << " inside the depletion strip " << leftEdge << " .. " << rightEdge - 1;
        }
    }

    // Electrons run from 800 down to 360 and holes from 20 up to 460; the start
    // places of Image10 (840) and Image20 (-8) lie beyond until they first wrap.
    for (int i = 1; i <= 20; ++i) {
        const int left = form.Carriers[i]->left();
        const bool electron = i <= 10;
        EXPECT_TRUE(electron ? 360 <= left && left <= 840 : -8 <= left && left <= 460)
            << form.Carriers[i]->objectName().toStdString() << " at Left " << left;
    }
}

// What a lesson or a replay came to: the events it played, up to the first
// failing one, and the failures that event found.
struct Outcome {
    std::vector<Event> played;
    std::array<bool, 39> positionsReached{};
    int changes = 0;
    std::string failures;
    bool failed() const { return !failures.empty(); }
};

// Plays events until one fails. Events drawn from the random source follow
// the given ones, up to the total count.
Outcome playLesson(const std::vector<Event>& given, std::mt19937* random, int count)
{
    Outcome outcome;
    testing::TestPartResultArray results;
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    Lesson lesson;
    std::size_t next = 0;
    while (static_cast<int>(outcome.played.size()) < count && results.size() == 0) {
        if (next == given.size() && !random)
            break;
        const Event event = next < given.size() ? given[next++] : lesson.draw(*random);
        if (lesson.play(event))
            outcome.played.push_back(event);
    }
    outcome.positionsReached = lesson.positionsReached();
    outcome.changes = lesson.changes();
    for (int i = 0; i < results.size(); ++i)
        outcome.failures += std::string("\n") + results.GetTestPartResult(i).message();
    return outcome;
}

// Cuts a failing sequence down: drops ever smaller runs of events as long as
// the rest still fails, within a time budget.
Outcome shrink(Outcome failing)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setting("LESSON_SHRINK_SECONDS", 60));
    for (std::size_t cut = failing.played.size() / 2; cut >= 1; cut /= 2) {
        for (std::size_t from = 0; from < failing.played.size();) {
            if (std::chrono::steady_clock::now() > deadline)
                return failing;
            std::vector<Event> candidate = failing.played;
            const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(from);
            candidate.erase(first, first + static_cast<std::ptrdiff_t>(std::min(cut, candidate.size() - from)));
            Outcome trial = playLesson(candidate, nullptr, static_cast<int>(candidate.size()));
            if (trial.failed())
                failing = trial;
            else
                from += cut;
        }
    }
    return failing;
}

TEST(RandomLessons, KeepEveryInvariantOfTheWindow)
{
    const int firstSeed = setting("LESSON_SEED", 1);
    const int lessons = setting("LESSON_COUNT", 20);
    const int eventsPerLesson = setting("LESSON_EVENTS", 5000);

    std::array<long, static_cast<std::size_t>(Action::Grab) + 1> played{};
    std::array<bool, 39> reached{};
    long changes = 0;
    for (int seed = firstSeed; seed < firstSeed + lessons; ++seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        const Outcome outcome = playLesson({}, &random, eventsPerLesson);
        if (outcome.failed()) {
            const Outcome shortest = shrink(outcome);
            ADD_FAILURE() << "lesson of seed " << seed << " failed at its event " << outcome.played.size() << " ("
                          << describe(outcome.played.back()) << ")" << outcome.failures
                          << "\nshortest failing sequence found, " << shortest.played.size() << " events:"
                          << describe(shortest.played) << "\nits failures:" << shortest.failures
                          << "\nreplay: LESSON_SEED=" << seed << " LESSON_COUNT=1 LESSON_EVENTS=" << eventsPerLesson;
            return;
        }
        for (const Event& event : outcome.played)
            ++played[static_cast<std::size_t>(event.action)];
        for (std::size_t i = 0; i < reached.size(); ++i)
            reached[i] = reached[i] || outcome.positionsReached[i];
        changes += outcome.changes;
    }

    // The lessons went everywhere: every kind of event, every position.
    long total = 0;
    for (std::size_t kind = 0; kind < played.size(); ++kind) {
        EXPECT_GT(played[kind], 0) << "no " << describe(Event{static_cast<Action>(kind)});
        total += played[kind];
    }
    for (std::size_t i = 0; i < reached.size(); ++i)
        EXPECT_TRUE(reached[i]) << "no change reached position " << static_cast<int>(i) - 30;
    std::printf("[ lessons  ] seeds %d .. %d: %ld events, %ld changes of the scroll bar\n", firstSeed,
                firstSeed + lessons - 1, total, changes);
    std::printf("[ lessons  ] clicks on Button1 %ld, Timer2 ticks %ld, Timer1 ticks %ld, keys %ld, clicks on the bar "
                "%ld, thumb drags %ld, position assignments %ld, grabs %ld\n",
                played[0], played[1], played[2], played[3], played[4], played[5], played[6], played[7]);
}

} // namespace
