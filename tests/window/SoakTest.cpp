#include "app/TForm1.h"
#include "tests/support/StateTable.h"
#include "toolkit/Picture.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

// A million ticks of the current at 0.8 V, driven directly. The window is not
// shown: its handlers and pictures work alike, and Qt's bookkeeping of the
// areas to repaint, which costs ten times more than the ticks themselves, is
// left out.

namespace {

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed memory back for reuse later, so resident memory tells nothing of growth there.
constexpr bool residentMemoryTells = false;
#else
constexpr bool residentMemoryTells = true;
#endif

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Where every moving picture stands, and which of them are shown.
struct Frame {
    std::array<int, 20> carrierLefts{};
    std::array<bool, 20> carriersShown{};
    std::array<int, 6> stripPlaces{};
};

Frame frameOf(const TForm1& form)
{
    Frame frame;
    for (int i = 1; i <= 20; ++i) {
        frame.carrierLefts[static_cast<std::size_t>(i - 1)] = form.Carriers[i]->left();
        frame.carriersShown[static_cast<std::size_t>(i - 1)] = form.Carriers[i]->visible();
    }
    frame.stripPlaces = {form.Image58->left(), form.Image65->left(), form.Image67->left(),
                         form.Image68->left(), form.Image70->top(),  form.Image57->top()};
    return frame;
}

TEST(Soak, MillionCurrentTicksKeepMemoryAndCycleWithTheirPeriods)
{
    constexpr long ticks = 1'000'000;
    constexpr long settled = 10'000;
    // An electron runs 800 .. 360 and a hole 20 .. 460 in 111 ticks; the strips repeat every 8.
    constexpr long carrierPeriod = 111;
    constexpr long stripPeriod = 8;

    TForm1 form;
    FormJunction(form);
    StepScrollBarTo(form, 8);

    std::vector<Frame> lastPeriod(carrierPeriod);
    long settledBytes = 0;
    long brokenCycles = 0;
    long firstBroken = 0;
    for (long tick = 1; tick <= ticks; ++tick) {
        form.Timer1Timer();
        const Frame frame = frameOf(form);
        Frame& periodAgo = lastPeriod[static_cast<std::size_t>(tick % carrierPeriod)];
        if (tick > settled) {
            const Frame& stripPeriodAgo = lastPeriod[static_cast<std::size_t>((tick - stripPeriod) % carrierPeriod)];
            const bool cycles = frame.carrierLefts == periodAgo.carrierLefts &&
                                frame.carriersShown == periodAgo.carriersShown &&
                                frame.stripPlaces == stripPeriodAgo.stripPlaces;
            if (!cycles && brokenCycles++ == 0)
                firstBroken = tick;
        }
        if (tick == settled)
            settledBytes = residentBytes();
        periodAgo = frame;
    }
    const long endBytes = residentBytes();

    EXPECT_TRUE(IsInState(form, WindowState::Conducting));
    EXPECT_EQ(brokenCycles, 0) << "first at tick " << firstBroken;
    // Over the last period every electron ran the whole way from 800 to 360, every hole from 20 to 460.
    for (std::size_t i = 0; i < 20; ++i) {
        const auto [lowest, highest] = std::minmax_element(
            lastPeriod.begin(), lastPeriod.end(),
            [i](const Frame& a, const Frame& b) { return a.carrierLefts[i] < b.carrierLefts[i]; });
        EXPECT_EQ(lowest->carrierLefts[i], i < 10 ? 360 : 20) << "Carriers[" << i + 1 << "]";
        EXPECT_EQ(highest->carrierLefts[i], i < 10 ? 800 : 460) << "Carriers[" << i + 1 << "]";
    }
    // Over the last eight ticks the strips stood at eight different places.
    std::set<std::array<int, 6>> stripPlaces;
    for (long tick = ticks - stripPeriod + 1; tick <= ticks; ++tick)
        stripPlaces.insert(lastPeriod[static_cast<std::size_t>(tick % carrierPeriod)].stripPlaces);
    EXPECT_EQ(stripPlaces.size(), static_cast<std::size_t>(stripPeriod));
    if (residentMemoryTells) {
        EXPECT_LT(std::abs(endBytes - settledBytes), 1L << 20)
            << "resident " << settledBytes << " bytes after " << settled << " ticks, " << endBytes << " at the end";
    }
    std::printf("[ soak     ] resident memory %ld KiB after %ld ticks, %ld KiB after %ld\n", settledBytes / 1024,
                settled, endBytes / 1024, ticks);
}

} // namespace
