// The watch thread's part of the seam on its own, each case in a child
// process: the start-up bound, the signals before and after start-up, and a
// watched socket that hangs up or is closed under it.

#include "DisplayPlatform.h"
#include "DisplaySystem.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using std::chrono::milliseconds;

// Each child starts the watch afresh: re-run, not merely forked, so that it
// has its own watch thread.
class DisplayWatch : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Waits up to `limit` for the running program's quit request.
bool quitAskedWithin(milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!quitWasSignalled()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

TEST_F(DisplayWatch, AStartThatOutlivesTheBoundEndsWithOneLineAndStatusOne)
{
    EXPECT_EXIT(
        {
            beginStartUp(300);
            std::this_thread::sleep_for(milliseconds(5000));
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(1),
        "^flythrough: the display did not let the program start within 1 s, while starting\n$");
}

TEST_F(DisplayWatch, TheBoundsLineNamesTheLastStep)
{
    EXPECT_EXIT(
        {
            beginStartUp(2500);
            startUpStep("opening the window");
            std::this_thread::sleep_for(milliseconds(8000));
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(1),
        "^flythrough: the display did not let the program start within 3 s, while opening the window\n$");
}

TEST_F(DisplayWatch, ThePausedBoundDoesNotRunAndResumesWhole)
{
    EXPECT_EXIT(
        {
            beginStartUp(300);
            pauseStartUpBound();
            std::this_thread::sleep_for(milliseconds(600));
            resumeStartUpBound();
            std::this_thread::sleep_for(milliseconds(150));
            endStartUp();
            std::this_thread::sleep_for(milliseconds(600));
            std::fputs("still up\n", stderr);
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(5), "^still up\n$");
}

struct SignalCase {
    const char* name;
    int signalNumber;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class Signal : public DisplayWatch, public ::testing::WithParamInterface<SignalCase> {};

// In the child: a program that is up, asked to quit by `signalNumber`, and
// has seen the request; ends the child with 3 if the request never came.
void upAndAskedToQuitBy(int signalNumber)
{
    signal(signalNumber, SIG_DFL);
    beginStartUp(60000);
    endStartUp();
    kill(getpid(), signalNumber);
    if (!quitAskedWithin(milliseconds(2000)))
        std::_Exit(3);
}

TEST_P(Signal, DuringStartUpEndsTheProgramAsTheSignalWould)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            signal(signalNumber, SIG_DFL);
            beginStartUp(60000);
            kill(getpid(), signalNumber);
            std::this_thread::sleep_for(milliseconds(5000));
            std::_Exit(5);
        },
        ::testing::KilledBySignal(signalNumber), "^$");
}

TEST_P(Signal, OnceUpBecomesAQuitRequest)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            signal(signalNumber, SIG_DFL);
            beginStartUp(60000);
            endStartUp();
            if (quitWasSignalled())
                std::_Exit(4);
            kill(getpid(), signalNumber);
            std::_Exit(quitAskedWithin(milliseconds(2000)) ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST_P(Signal, OnceUpEndsTheProgramThatDoesNotQuitWithinThreeSeconds)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            signal(signalNumber, SIG_DFL);
            beginStartUp(60000);
            endStartUp();
            kill(getpid(), signalNumber);
            std::this_thread::sleep_for(milliseconds(8000));
            std::_Exit(5);
        },
        ::testing::KilledBySignal(signalNumber), "^flythrough: still running 3 s after the signal\n$");
}

// What is left once the program's own way out is done (a sanitizer build's
// leak check, say) may take longer than the grace.
TEST_P(Signal, OnceUpLeavesTheWayOutAfterTheProgramsOwnPartUncut)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            upAndAskedToQuitBy(signalNumber);
            endQuitGrace();
            std::this_thread::sleep_for(milliseconds(4000));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST_P(Signal, ASecondOneOnceUpEndsTheProgramAtOnce)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            upAndAskedToQuitBy(signalNumber);
            kill(getpid(), signalNumber);
            std::this_thread::sleep_for(milliseconds(2000));
            std::_Exit(5);
        },
        ::testing::KilledBySignal(signalNumber), "^$");
}

TEST_P(Signal, ThatIsIgnoredStaysIgnored)
{
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EXIT(
        {
            signal(signalNumber, SIG_IGN);
            beginStartUp(60000);
            kill(getpid(), signalNumber);
            endStartUp();
            kill(getpid(), signalNumber);
            std::this_thread::sleep_for(milliseconds(300));
            std::_Exit(quitWasSignalled() ? 3 : 5);
        },
        ::testing::ExitedWithCode(5), "^$");
}

INSTANTIATE_TEST_SUITE_P(Signals, Signal,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// How the watched socket ends: its peer hangs up while it is watched, or
// the socket was closed before the watch looked at it, which poll reports
// as POLLNVAL at once, again and again.
struct SocketEnd {
    const char* name;
    bool closedBeforeTheWatch;
};

void PrintTo(const SocketEnd& e, std::ostream* out) { *out << e.name; }

class WatchedSocket : public DisplayWatch, public ::testing::WithParamInterface<SocketEnd> {};

TEST_P(WatchedSocket, EndsTheProgramWithItsLineAndStatusOne)
{
    EXPECT_EXIT(
        {
            // The watch thread first, so that its own pipe cannot take the
            // number of a socket closed here.
            beginStartUp(60000);
            endStartUp();
            int ends[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
                std::_Exit(4);
            if (GetParam().closedBeforeTheWatch)
                close(ends[0]);
            leaveWhenHungUp(ends[0], "flythrough: gone\n");
            std::this_thread::sleep_for(milliseconds(100));
            close(ends[1]);
            std::this_thread::sleep_for(milliseconds(5000));
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(1), "^flythrough: gone\n$");
}

INSTANTIATE_TEST_SUITE_P(Ends, WatchedSocket,
                         ::testing::Values(SocketEnd{"PeerHangsUp", false}, SocketEnd{"ClosedBeforeTheWatch", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
