// The window's handlers with the repaints they cause, offscreen. Each
// benchmark drives a fresh, shown window the way a lesson does and times the
// handler together with the paint of everything it changed, the way the event
// loop would deliver it.
#include "app/CommandLine.h"
#include "app/TForm1.h"
#include "benchmarks/Floor.h"
#include "toolkit/Application.h"
#include "fonts/FontConfiguration.h"
#include "toolkit/ScrollBar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// What the event loop does next, short of timers and input: delivers the
// posted events, which paint every area marked for repainting.
void paintPending()
{
    QCoreApplication::sendPostedEvents();
}

// START and the seven formation ticks: the junction at 0 V.
void formJunction(TForm1& form)
{
    form.Button1Click();
    while (form.State.BandLevel > 0)
        form.Timer2Timer();
    paintPending();
}

// A formed junction at the given position, painted.
std::unique_ptr<TForm1> formAt(benchmark::State& state, int position)
{
    auto form = shownForm();
    if (!form) {
        state.SkipWithError("the window was not exposed");
        return nullptr;
    }
    formJunction(*form);
    form->ScrollBar1->setPosition(position);
    paintPending();
    return form;
}

// The timed work of each benchmark is a function of its own, so that a
// profiler can single it out: valgrind --tool=callgrind --toggle-collect=NAME.

// Between the band levels of 0 V and -0,1 V, so that the carriers move.
[[gnu::noinline]] void computeAndPlace(TForm1& form)
{
    form.State.BandLevel = form.State.BandLevel == 0 ? -1 : 0;
    form.ComputeBandCurves();
    form.PlaceCarriers();
}

void BM_ComputeBandCurvesWithPlaceCarriers(benchmark::State& state)
{
    const auto form = formAt(state, 0);
    if (!form)
        return;
    for (auto _ : state)
        computeAndPlace(*form);
}

[[gnu::noinline]] void stepWithRepaint(TForm1& form)
{
    form.ScrollBar1->setPosition(form.ScrollBar1->position() == 0 ? -1 : 0);
    paintPending();
}

void BM_ScrollBar1ChangeOneStep(benchmark::State& state)
{
    const auto form = formAt(state, 0);
    if (!form)
        return;
    for (auto _ : state)
        stepWithRepaint(*form);
}

[[gnu::noinline]] void jumpWithRepaint(TForm1& form, Qt::Key key)
{
    QTest::keyClick(form.ScrollBar1, key);
    paintPending();
}

// Home pressed at +0,8 V and End at -3,0 V: the whole range, 38 changes, each
// with its repaints.
void jumpAcrossTheRange(benchmark::State& state, int from, int to, Qt::Key key)
{
    const auto form = formAt(state, from);
    if (!form)
        return;
    // Once across first: every concentration chart is drawn at its first show.
    form->ScrollBar1->setPosition(to);
    form->ScrollBar1->setPosition(from);
    paintPending();
    for (auto _ : state) {
        state.PauseTiming();
        form->ScrollBar1->setPosition(from);
        paintPending();
        state.ResumeTiming();
        jumpWithRepaint(*form, key);
    }
    if (form->ScrollBar1->position() != to)
        state.SkipWithError("the key did not take the scroll bar to its end");
}

void BM_HomeJump(benchmark::State& state)
{
    jumpAcrossTheRange(state, 8, -30, Qt::Key_Home);
}

void BM_EndJump(benchmark::State& state)
{
    jumpAcrossTheRange(state, -30, 8, Qt::Key_End);
}

[[gnu::noinline]] void currentTickWithRepaint(TForm1& form)
{
    form.Timer1Timer();
    paintPending();
}

void BM_Timer1TimerAt0_8V(benchmark::State& state)
{
    const auto form = formAt(state, 8);
    if (!form)
        return;
    // The first tick after a repaint draws the diagram for what later ticks uncover.
    form->Timer1Timer();
    paintPending();
    for (auto _ : state)
        currentTickWithRepaint(*form);
}

// The same tick in the full-screen view, on whatever screen the platform has
// (benchmarks/instructions.sh names a 1920 x 1080 one).
void BM_Timer1TimerAt0_8VFullScreen(benchmark::State& state)
{
    const auto form = formAt(state, 8);
    if (!form)
        return;
    form->setFullScreenView(true);
    paintPending();
    form->Timer1Timer();
    paintPending();
    for (auto _ : state)
        currentTickWithRepaint(*form);
}

[[gnu::noinline]] void floorTickWithRepaint(FloorCurrent& floor)
{
    floor.tick();
    paintPending();
}

// The floor of a current tick: a plain Qt window that moves as many pictures
// of the same sizes as far (benchmarks/Floor.h), with Qt's repaint of them.
void BM_FloorCurrentTick(benchmark::State& state)
{
    FloorCurrent floor;
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    floor.tick();
    paintPending();
    for (auto _ : state)
        floorTickWithRepaint(floor);
}

[[gnu::noinline]] void formationTickWithRepaint(TForm1& form)
{
    form.Timer2Timer();
    paintPending();
}

void BM_Timer2Timer(benchmark::State& state)
{
    auto form = shownForm();
    if (!form) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    // One whole formation first: the space-charge signs are drawn at their first show.
    formJunction(*form);
    form->Button1Click();
    form->Button1Click();
    paintPending();
    for (auto _ : state) {
        if (form->State.BandLevel == 0) {
            state.PauseTiming();
            form->Button1Click();
            form->Button1Click();
            paintPending();
            state.ResumeTiming();
        }
        formationTickWithRepaint(*form);
    }
}

// Medians come with their spread: the fastest and the slowest repetition.
void withSpread(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); });
    benchmark->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::ranges::max_element(v); });
}

BENCHMARK(BM_ComputeBandCurvesWithPlaceCarriers)->Unit(benchmark::kMicrosecond)->Apply(withSpread);
BENCHMARK(BM_ScrollBar1ChangeOneStep)->Unit(benchmark::kMicrosecond)->Apply(withSpread);
BENCHMARK(BM_HomeJump)->Unit(benchmark::kMillisecond)->Apply(withSpread);
BENCHMARK(BM_EndJump)->Unit(benchmark::kMillisecond)->Apply(withSpread);
BENCHMARK(BM_Timer1TimerAt0_8V)->Unit(benchmark::kMicrosecond)->Apply(withSpread);
BENCHMARK(BM_Timer1TimerAt0_8VFullScreen)->Unit(benchmark::kMicrosecond)->Apply(withSpread);
BENCHMARK(BM_FloorCurrentTick)->Unit(benchmark::kMicrosecond)->Apply(withSpread);
BENCHMARK(BM_Timer2Timer)->Unit(benchmark::kMicrosecond)->Apply(withSpread);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform warns on every window it shows that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains("propagateSizeHints"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useProgramFontConfiguration();
    QApplication application(argc, argv);
    installProgramFonts(CommandLine());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
