/*
 * Runs the program's pass and then a bare pass for ten seconds each, and compares their frame
 * rates and CPU use. Both go through runLoopFor, which leaves a warm-up second uncounted and turns
 * passes and clock differences into per-second figures. The CPU figures are then set against
 * per-frame costs passed in by the caller, so those must be measured beforehand.
 */
#include "SteadyState.h"

#include "Clock.h"
#include "DrawFrame.h"
#include "EmptyFrame.h"
#include "FrameLoop.h"
#include "Poses.h"
#include "Report.h"

#include <SDL.h>

namespace {

constexpr double warmUpMs = 1000;
constexpr double measuredMs = 10000;
constexpr double frameRateTarget = 0.98;  // within 2% of the bare loop
constexpr double cpuTarget = 1.2;

struct LoopFigures {
    double framesPerSecond;
    double cpuMsPerSecond;
};

template <typename Pass>
LoopFigures runLoopFor(Pass pass)
{
    for (const double warmUpEnd = wallMs() + warmUpMs; wallMs() < warmUpEnd;)
        pass();
    const double wallStart = wallMs();
    const double cpuStart = processCpuMs();
    long passes = 0;
    while (wallMs() - wallStart < measuredMs) {
        pass();
        ++passes;
    }
    // The loop checks the time only between passes and can overrun, so the rates divide by the
    // time really elapsed: 606 passes in 10.1 s make 60 per second.
    const double seconds = (wallMs() - wallStart) / 1000;
    return {passes / seconds, (processCpuMs() - cpuStart) / seconds};
}

// A loop pass with nothing to draw: the queue drained as the program drains
// it, and the budget from just before the frame to just after the swap
// slept out by the program's own rule.
void runBarePass()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const Uint32 stamp = SDL_GetTicks();
    drawEmptyFrame();
    const Uint32 sleep = sleepAfterPass(millisecondsSince(stamp, SDL_GetTicks()));
    if (sleep > 0)
        SDL_Delay(sleep);
}

}  // namespace

void benchSteadyState(const FrameCpu& frameCpu)
{
    placeCamera(benchPoses.front());
    // Kept outside the lambda and captured by reference, so one stamp carries on from pass to
    // pass, through the warm-up into the measured time.
    Uint32 advanceStamp = SDL_GetTicks();
    const LoopFigures program = runLoopFor([&advanceStamp] { runFramePass(advanceStamp); });
    const LoopFigures bare = runLoopFor(runBarePass);

    printHeading("Steady state: " + std::to_string(static_cast<int>(measuredMs / 1000)) +
                 " s of loop passes from the start pose, after 1 s of warm-up");
    printFigure("program, frames per second", program.framesPerSecond, "fps");
    printFigure("bare loop, frames per second", bare.framesPerSecond, "fps");
    printTarget("program / bare loop frame rate", program.framesPerSecond / bare.framesPerSecond,
                "", false, frameRateTarget);
    printFigure("program, CPU time per second of wall time", program.cpuMsPerSecond, "ms");
    printFigure("bare loop, CPU time per second of wall time", bare.cpuMsPerSecond, "ms");
    // At 5 ms per drawFrame and 60 frames per second this is 300 ms; a measured 330 ms then gives
    // a ratio of 1.1, within cpuTarget.
    const double programBudget = frameCpu.drawFrameMs * program.framesPerSecond;
    printFigure("CPU of one drawFrame x frame rate", programBudget, "ms");
    printTarget("program CPU per second / that", program.cpuMsPerSecond / programBudget, "x",
                true, cpuTarget);
    printFigure("bare loop, the same against the empty frame",
                bare.cpuMsPerSecond / (frameCpu.emptyFrameMs * bare.framesPerSecond), "x");
}
