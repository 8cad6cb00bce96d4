// The program built with the sanitizers, under its own Xvfb, through 1,000
// presented frames of a user's input: moves on z, q, s and d with and
// without left shift, turns, wheel notches, and a screenshot every round;
// then Escape. It must end with status 0 and write nothing: no sanitizer
// report, no leak at exit. The frames are counted from outside as the X
// server sees them presented (PresentedFrames.h), not inferred from the
// time: a program slowed below 50 a second still presents all 1,000.
//
// LeakSanitizer reports every block lost, once, at exit, however often it
// was lost: a leak in any pass, gesture or screenshot shows as soon as the
// soak has gone through it once. 1,000 frames are some six rounds, every
// gesture and screenshot several times over, and each gesture meets frames
// of the ones before it still under way. What grows without being lost
// (the resident size over 10,000 frames) is the benchmarks' to measure.

#include "PresentedFrames.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr long soakFrames = 1000;
// The loop presents at most 50 frames a second, so the soak takes 20 s at
// the least; this bounds a program that has stopped presenting.
constexpr auto soakLimit = 3min;

void hold(XSession& screen, const char* key, std::chrono::milliseconds length)
{
    screen.pressKey(key);
    std::this_thread::sleep_for(length);
    screen.releaseKey(key);
}

void holdBoosted(XSession& screen, const char* key, std::chrono::milliseconds length)
{
    screen.pressKey("Shift_L");
    hold(screen, key, length);
    screen.releaseKey("Shift_L");
}

// A hand's sweep: small motions a few frames apart. Long single jumps would
// be cut short by the classic SDL's re-centring of the grabbed pointer.
void sweep(XSession& screen, int dx, int dy)
{
    constexpr int steps = 8;
    for (int step = 0; step < steps; ++step) {
        screen.movePointerBy(dx / steps, dy / steps);
        std::this_thread::sleep_for(40ms);
    }
}

// A notch lifts or lowers the viewer for about a quarter of a second.
void notch(XSession& screen, unsigned button)
{
    screen.clickButton(button);
    std::this_thread::sleep_for(300ms);
}

// One round of input, some three seconds. Each move is undone within the
// round, so the viewer keeps to the neighbourhood of the start.
const std::vector<std::function<void(XSession&)>> oneRound = {
    [](XSession& s) { hold(s, "z", 400ms); },
    [](XSession& s) { hold(s, "s", 400ms); },
    [](XSession& s) { hold(s, "q", 300ms); },
    [](XSession& s) { hold(s, "d", 300ms); },
    [](XSession& s) { holdBoosted(s, "z", 100ms); },
    [](XSession& s) { holdBoosted(s, "s", 100ms); },
    [](XSession& s) { sweep(s, 80, 0); },
    [](XSession& s) { sweep(s, -80, 0); },
    [](XSession& s) { sweep(s, 0, 40); },
    [](XSession& s) { sweep(s, 0, -40); },
    [](XSession& s) { notch(s, 4); },
    [](XSession& s) { notch(s, 5); },
};

using Soak = ProgramFixture;

TEST_F(Soak, AThousandFramesOfInputEndCleanlyOnEscape)
{
    RunningProgram program(scratch.path());
    const XSession::WindowId window = waitUntilUp(program);
    ASSERT_NE(window, 0u);
    PresentedFrames frames(window);
    ASSERT_TRUE(frames.ok()) << "the X server cannot report the window's drawing";

    const auto start = Clock::now();
    int screenshots = 0;
    while (frames.count() < soakFrames && program.running() && Clock::now() - start < soakLimit) {
        for (const auto& gesture : oneRound) {
            gesture(screen);
            frames.count();
        }
        const Picture shot = screenshot();
        EXPECT_EQ(shot.width, 640) << "screenshot " << screenshots;
        EXPECT_EQ(shot.height, 480) << "screenshot " << screenshots;
        ++screenshots;
    }
    const long presented = frames.count();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << presented << " frames presented in " << seconds << " s, " << screenshots
              << " screenshots\n";

    ASSERT_TRUE(program.running()) << "the program ended on its own; it wrote:\n"
                                   << program.standardError();
    EXPECT_GE(presented, soakFrames);
    screen.tapKey("Escape");
    // The leak check runs at exit and takes a while on a heap this old.
    expectEndsWithStatusZero(program, 2min);
    EXPECT_EQ(program.standardError(), "");
}

}  // namespace
