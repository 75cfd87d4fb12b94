// Start, memory and CPU of a program in an X server, as a user meets them.
//
//   xvfb_benchmark start RUNS PROGRAM FLOOR
//     starts PROGRAM and FLOOR alternately, RUNS times each; for each start
//     takes the time from launch to the first frame drawn into its window
//     (the first damage the server reports on one of its top-level windows)
//     and the peak resident memory of the process, closed as a window manager
//     would right after that frame.
//   xvfb_benchmark cpu RUNS SECONDS PROGRAM FLOOR
//     starts the simulation, presses START, steps the voltage up to +0,8 V
//     with the scroll bar's right arrow and measures the share of one core
//     that the process uses over SECONDS; then the same for FLOOR, a program
//     that moves its pictures from its start (benchmarks/FloorCurrent.cpp).
//     RUNS rounds, alternating, and the ratio of the medians.
//
// Both print medians with the fastest and the slowest run. The X server is
// the one named by DISPLAY; it should have no window manager and nothing else
// running in it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "xvfb_benchmark: %s\n", message.c_str());
    std::exit(1);
}

int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

struct Spread {
    double median, min, max;
};

Spread spreadOf(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

class XServer {
public:
    XServer()
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            fail("cannot open the display named by DISPLAY");
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase))
            fail("the X server has no DAMAGE extension");
        XSetErrorHandler(ignoreXErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    }
    ~XServer() { XCloseDisplay(display_); }

    Display* display() const { return display_; }

    // Waits for the first frame drawn into a top-level window created since
    // the last call; returns that window, or nothing after the time-out.
    std::optional<Window> waitForFirstFrame(std::chrono::seconds timeout)
    {
        std::set<Window> created;
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                    created.insert(event.xcreatewindow.window);
                    XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
                } else if (event.type == damageEventBase_ + XDamageNotify) {
                    const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                    if (created.contains(damage->drawable))
                        return damage->drawable;
                }
            }
            waitForEvents(deadline);
        }
        return std::nullopt;
    }

    // Asks the window to close, as a window manager does for its close button.
    void close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    // Whether any pixel of the window's rectangle is pure red.
    bool hasRed(Window window, int x, int y, int width, int height)
    {
        XImage* image = XGetImage(display_, window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image)
            return false;
        bool red = false;
        for (int row = 0; row < height && !red; ++row) {
            for (int column = 0; column < width && !red; ++column)
                red = (XGetPixel(image, column, row) & 0xFFFFFF) == 0xFF0000;
        }
        XDestroyImage(image);
        return red;
    }

private:
    void waitForEvents(Clock::time_point deadline)
    {
        XFlush(display_);
        const int fd = ConnectionNumber(display_);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        timeval timeout{.tv_sec = 0, .tv_usec = std::clamp<long>(left.count(), 0, 100000)};
        select(fd + 1, &readable, nullptr, nullptr, &timeout);
    }

    Display* display_;
    int damageEventBase_ = 0;
};

pid_t launch(const std::string& program)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return pid;
}

// Waits for the process to end, killing it after the time-out; returns its peak resident memory in KiB.
long reap(pid_t pid, std::chrono::seconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    rusage usage{};
    int status = 0;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            fail("the program did not end after the close request");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return usage.ru_maxrss;
}

struct StartFigures {
    double firstFrameMs;
    double peakMiB;
};

StartFigures measureStart(XServer& server, const std::string& program)
{
    const auto launched = Clock::now();
    const pid_t pid = launch(program);
    const std::optional<Window> window = server.waitForFirstFrame(std::chrono::seconds(30));
    const auto painted = Clock::now();
    if (!window) {
        kill(pid, SIGKILL);
        fail("no frame from " + program);
    }
    server.close(*window);
    const long peakKiB = reap(pid, std::chrono::seconds(10));
    return {std::chrono::duration<double, std::milli>(painted - launched).count(), peakKiB / 1024.0};
}

int startBenchmark(int runs, const std::string& program, const std::string& floor)
{
    XServer server;
    // One start of each first, unmeasured, so that both find the same warm caches.
    measureStart(server, program);
    measureStart(server, floor);
    std::vector<double> programMs, floorMs, programMiB, floorMiB;
    for (int run = 1; run <= runs; ++run) {
        const StartFigures p = measureStart(server, program);
        const StartFigures f = measureStart(server, floor);
        std::printf("run %2d  program %7.1f ms %6.1f MiB   floor %7.1f ms %6.1f MiB\n", run, p.firstFrameMs, p.peakMiB,
                    f.firstFrameMs, f.peakMiB);
        programMs.push_back(p.firstFrameMs);
        floorMs.push_back(f.firstFrameMs);
        programMiB.push_back(p.peakMiB);
        floorMiB.push_back(f.peakMiB);
    }
    const Spread pt = spreadOf(programMs), ft = spreadOf(floorMs), pm = spreadOf(programMiB), fm = spreadOf(floorMiB);
    std::printf("\n%d alternating starts each; median (min..max)\n", runs);
    std::printf("%-30s %-26s %-26s %s\n", "measure", "program", "floor", "ratio of medians");
    std::printf("%-30s %6.1f ms (%.1f..%.1f)   %6.1f ms (%.1f..%.1f)   %.2f\n", "start to the first frame", pt.median,
                pt.min, pt.max, ft.median, ft.min, ft.max, pt.median / ft.median);
    std::printf("%-30s %6.1f MiB (%.1f..%.1f)  %6.1f MiB (%.1f..%.1f)  %.2f\n", "peak resident memory", pm.median,
                pm.min, pm.max, fm.median, fm.min, fm.max, pm.median / fm.median);
    return 0;
}

// CPU time of every thread of the process, in seconds.
double cpuSeconds(pid_t pid)
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            total += nanoseconds / 1e9;
    }
    return total;
}

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        fail("failed: " + command);
}

// Where the window's client origin lies on the screen.
void clientOrigin(Display* display, Window window, int& x, int& y)
{
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
}

void clickAt(int x, int y)
{
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// START, then the voltage up to +0,8 V, in the simulation's window.
void startTheCurrent(XServer& server, Window window, pid_t pid)
{
    int x = 0, y = 0;
    clientOrigin(server.display(), window, x, y);

    // START, in the middle of Button1; then the right arrow of ScrollBar1
    // until the current strips show in the left wire (+0,7 V), and three
    // more clicks, the last of which the bar's end at +0,8 V absorbs.
    clickAt(x + 85, y + 324);
    bool flowing = false;
    for (int attempt = 0; attempt < 100 && !flowing; ++attempt) {
        clickAt(x + 138, y + 392);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        flowing = server.hasRed(window, 38, 470, 3, 112);
    }
    if (!flowing) {
        kill(pid, SIGKILL);
        fail("the current did not start");
    }
    for (int click = 0; click < 3; ++click) {
        clickAt(x + 138, y + 392);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    run("xdotool mousemove 0 0");
}

// The share of one core the program takes over SECONDS, once it runs its
// current: the simulation after START and +0,8 V, the floor from its start.
double measureCpu(XServer& server, const std::string& program, int seconds, bool simulation)
{
    const pid_t pid = launch(program);
    const std::optional<Window> window = server.waitForFirstFrame(std::chrono::seconds(30));
    if (!window) {
        kill(pid, SIGKILL);
        fail("no frame from " + program);
    }
    if (simulation)
        startTheCurrent(server, *window, pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const double cpuBefore = cpuSeconds(pid);
    const auto before = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpuAfter = cpuSeconds(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - before).count();

    server.close(*window);
    reap(pid, std::chrono::seconds(10));
    return 100.0 * (cpuAfter - cpuBefore) / wall;
}

int cpuBenchmark(int runs, int seconds, const std::string& program, const std::string& floor)
{
    XServer server;
    std::vector<double> programShares, floorShares;
    for (int round = 1; round <= runs; ++round) {
        programShares.push_back(measureCpu(server, program, seconds, true));
        floorShares.push_back(measureCpu(server, floor, seconds, false));
        std::printf("round %d  program %.2f %%  floor %.2f %% of one core over %d s each\n", round,
                    programShares.back(), floorShares.back(), seconds);
    }
    const Spread p = spreadOf(programShares), f = spreadOf(floorShares);
    std::printf("\nCPU at +0,8 V, %d alternating rounds of %d s; median (min..max) of one core\n", runs, seconds);
    std::printf("program %.2f %% (%.2f..%.2f)   floor %.2f %% (%.2f..%.2f)   ratio of medians %.2f\n", p.median,
                p.min, p.max, f.median, f.min, f.max, p.median / f.median);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "start")
        return startBenchmark(std::stoi(args[1]), args[2], args[3]);
    if (args.size() == 5 && args[0] == "cpu")
        return cpuBenchmark(std::stoi(args[1]), std::stoi(args[2]), args[3], args[4]);
    std::fprintf(stderr, "usage: xvfb_benchmark start RUNS PROGRAM FLOOR\n"
                         "       xvfb_benchmark cpu RUNS SECONDS PROGRAM FLOOR\n");
    return 2;
}
