// The watch's states on their own, on a clock the test hands in: each
// transition, each deadline and what it belongs to, and what the watch
// thread is told to do.

#include "WatchStates.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>

namespace {

const long long bound = 30000;
const long long grace = 3000;
const long long start = 1000;

// A watch whose program is up.
WatchStates upAndRunning()
{
    WatchStates watch(bound, grace, start);
    watch.endStartUp();
    return watch;
}

TEST(WatchStates, StartsWithTheWholeBoundRunning)
{
    const WatchStates watch(bound, grace, start);
    EXPECT_EQ(watch.state(), WatchState::starting);
    EXPECT_EQ(watch.nextDeadline(), start + bound);
    EXPECT_EQ(watch.quitSignal(), 0);
}

TEST(WatchStates, TheBoundEndsTheStartAtItsEndAndNotBefore)
{
    WatchStates watch(bound, grace, start);
    EXPECT_EQ(watch.timeHasCome(start + bound - 1), WatchVerdict::goOn);
    EXPECT_EQ(watch.state(), WatchState::starting);
    EXPECT_EQ(watch.timeHasCome(start + bound), WatchVerdict::leaveOverBound);
    EXPECT_EQ(watch.state(), WatchState::leaving);
    EXPECT_EQ(watch.nextDeadline(), -1);
}

TEST(WatchStates, APausedBoundNeverRunsOut)
{
    WatchStates watch(bound, grace, start);
    watch.pauseBound();
    EXPECT_EQ(watch.nextDeadline(), -1);
    EXPECT_EQ(watch.timeHasCome(start + 10 * bound), WatchVerdict::goOn);
    EXPECT_EQ(watch.state(), WatchState::starting);
}

// Most of the bound spent before the pause: a bound resumed from what was
// left of it would end 1 ms after the resume, the whole one `bound` after.
TEST(WatchStates, AResumedBoundRunsItsWholeLengthFromTheResume)
{
    WatchStates watch(bound, grace, start);
    const long long pausedAt = start + bound - 1;
    EXPECT_EQ(watch.timeHasCome(pausedAt), WatchVerdict::goOn);
    watch.pauseBound();
    const long long resumedAt = pausedAt + 5 * bound;
    watch.resumeBound(resumedAt);
    EXPECT_EQ(watch.nextDeadline(), resumedAt + bound);
    EXPECT_EQ(watch.timeHasCome(resumedAt + 1), WatchVerdict::goOn);
    EXPECT_EQ(watch.timeHasCome(resumedAt + bound - 1), WatchVerdict::goOn);
    EXPECT_EQ(watch.timeHasCome(resumedAt + bound), WatchVerdict::leaveOverBound);
}

TEST(WatchStates, ASignalDuringStartUpEndsTheProgramAsTheSignalWould)
{
    for (const bool paused : {false, true}) {
        WatchStates watch(bound, grace, start);
        if (paused)
            watch.pauseBound();
        EXPECT_EQ(watch.signalSeen(SIGTERM, start + 5), WatchVerdict::endAsSignalled) << "paused " << paused;
        EXPECT_EQ(watch.state(), WatchState::leaving);
        EXPECT_EQ(watch.quitSignal(), 0);
    }
}

TEST(WatchStates, OnceUpNothingIsBounded)
{
    WatchStates watch(bound, grace, start);
    watch.endStartUp();
    EXPECT_EQ(watch.state(), WatchState::running);
    EXPECT_EQ(watch.nextDeadline(), -1);
    EXPECT_EQ(watch.timeHasCome(start + 10 * bound), WatchVerdict::goOn);
}

TEST(WatchStates, ASignalOnceUpAsksToQuitAndStartsTheGrace)
{
    WatchStates watch = upAndRunning();
    const long long signalledAt = start + 200;
    EXPECT_EQ(watch.signalSeen(SIGINT, signalledAt), WatchVerdict::goOn);
    EXPECT_EQ(watch.state(), WatchState::quitting);
    EXPECT_EQ(watch.quitSignal(), SIGINT);
    EXPECT_EQ(watch.nextDeadline(), signalledAt + grace);
    EXPECT_EQ(watch.timeHasCome(signalledAt + grace - 1), WatchVerdict::goOn);
    EXPECT_EQ(watch.timeHasCome(signalledAt + grace), WatchVerdict::endAfterGrace);
    EXPECT_EQ(watch.state(), WatchState::leaving);
}

TEST(WatchStates, ASecondSignalEndsTheProgramAtOnce)
{
    WatchStates watch = upAndRunning();
    watch.signalSeen(SIGTERM, start + 200);
    EXPECT_EQ(watch.signalSeen(SIGTERM, start + 201), WatchVerdict::endAsSignalled);
    EXPECT_EQ(watch.state(), WatchState::leaving);
}

// A program that quits slowly (a busy machine's first frames, SDL's
// shut-down) is not taken for one that hangs.
TEST(WatchStates, EachSignOfProgressWhileQuittingRunsTheGraceWholeAgain)
{
    WatchStates watch = upAndRunning();
    const long long signalledAt = start + 200;
    watch.signalSeen(SIGTERM, signalledAt);
    const long long progressAt = signalledAt + grace - 1;
    watch.progressMade(progressAt);
    EXPECT_EQ(watch.nextDeadline(), progressAt + grace);
    EXPECT_EQ(watch.timeHasCome(signalledAt + grace), WatchVerdict::goOn);
    EXPECT_EQ(watch.timeHasCome(progressAt + grace), WatchVerdict::endAfterGrace);
}

TEST(WatchStates, ProgressOutsideQuittingBoundsNothing)
{
    WatchStates starting(bound, grace, start);
    starting.progressMade(start + 10);
    EXPECT_EQ(starting.nextDeadline(), start + bound);
    WatchStates running = upAndRunning();
    running.progressMade(start + 10);
    EXPECT_EQ(running.nextDeadline(), -1);
    EXPECT_EQ(running.state(), WatchState::running);
}

// The main thread's steps that come after the watch thread's signal, in
// whatever order the two threads meet, leave its grace as it was.
struct LateStep {
    const char* name;
    std::function<void(WatchStates&, long long)> step;
};

void PrintTo(const LateStep& s, std::ostream* out) { *out << s.name; }

class GraceSetByASignal : public ::testing::TestWithParam<LateStep> {};

TEST_P(GraceSetByASignal, SurvivesTheMainThreadsLaterStep)
{
    WatchStates watch = upAndRunning();
    const long long signalledAt = start + 200;
    watch.signalSeen(SIGTERM, signalledAt);
    GetParam().step(watch, signalledAt + 1);
    EXPECT_EQ(watch.state(), WatchState::quitting);
    EXPECT_EQ(watch.nextDeadline(), signalledAt + grace);
    EXPECT_EQ(watch.timeHasCome(signalledAt + grace), WatchVerdict::endAfterGrace);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GraceSetByASignal,
    ::testing::Values(LateStep{"EndStartUp", [](WatchStates& w, long long) { w.endStartUp(); }},
                      LateStep{"PauseBound", [](WatchStates& w, long long) { w.pauseBound(); }},
                      LateStep{"ResumeBound", [](WatchStates& w, long long now) { w.resumeBound(now); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The way out after the program's own part (a sanitizer's leak check, say)
// is not cut short, whether a signal asked for the quit or not.
TEST(WatchStates, TheEndOfTheGraceLeavesTheRestOfTheWayOutUnbounded)
{
    for (const bool signalled : {false, true}) {
        WatchStates watch = upAndRunning();
        if (signalled)
            watch.signalSeen(SIGTERM, start + 200);
        watch.endGrace();
        EXPECT_EQ(watch.state(), WatchState::leaving) << "signalled " << signalled;
        EXPECT_EQ(watch.nextDeadline(), -1);
        EXPECT_EQ(watch.timeHasCome(start + 100 * grace), WatchVerdict::goOn);
        EXPECT_EQ(watch.signalSeen(SIGINT, start + 300), WatchVerdict::endAsSignalled);
    }
}

TEST(WatchStates, AWatchThatCannotStartBoundsNothing)
{
    WatchStates watch(bound, grace, start);
    watch.cannotWatch();
    EXPECT_EQ(watch.state(), WatchState::unwatched);
    EXPECT_EQ(watch.nextDeadline(), -1);
    EXPECT_EQ(watch.timeHasCome(start + 10 * bound), WatchVerdict::goOn);
    watch.endStartUp();
    EXPECT_EQ(watch.state(), WatchState::unwatched);
}

}  // namespace
