// Start-up benchmark: the time from starting a program to its first
// presented frame, for the fly-through and for a bare program that only
// opens the same window and presents one frame, alternating, each several
// times; prints both medians and their ratio.
//
//   bench-startup FLYTHROUGH BARE-WINDOW RUNS
//
// Runs in the directory that holds the textures, under its own X server, or
// in a Wayland session of its own (WAYLAND_DISPLAY set), where both programs
// run on SDL's Wayland driver and are watched through their own traces.

#include "FirstFrameWatch.h"
#include "FirstWaylandFrameWatch.h"
#include "Median.h"
#include "Report.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double startupTarget = 2.5;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FLYTHROUGH BARE-WINDOW RUNS\n", argv[0]);
        return 2;
    }
    const bool onWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    Display* display = onWayland ? nullptr : XOpenDisplay(nullptr);
    if (!onWayland && !display) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 1;
    }
    const auto timeToFrame = [&](const char* program) {
        return onWayland ? timeToFirstWaylandFrame(program) : timeToFirstFrame(display, program);
    };
    const int runs = std::atoi(argv[3]);
    std::vector<double> program;
    std::vector<double> bare;
    for (int run = 0; run < runs; ++run) {
        program.push_back(timeToFrame(argv[1]));
        bare.push_back(timeToFrame(argv[2]));
        if (program.back() < 0 || bare.back() < 0) {
            std::fprintf(stderr, "%s: a program showed no frame within 30 s\n", argv[0]);
            return 1;
        }
    }
    const double programMs = median(program);
    const double bareMs = median(bare);
    printHeading(std::string("Start-up") + (onWayland ? " on Wayland" : "") +
                 ": start of the process to its first presented frame, median of " +
                 std::to_string(runs) + " runs");
    printFigure("fly-through", programMs, "ms");
    printFigure("bare window, one frame", bareMs, "ms");
    printTarget("fly-through / bare window", programMs / bareMs, "x", true, startupTarget);
    if (display)
        XCloseDisplay(display);
    return 0;
}
