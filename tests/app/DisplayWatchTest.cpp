// The watch thread on its own, each case in a child process: the start-up
// bound, the signals before and after start-up, a watched socket that hangs
// up or is closed under it, and a watch that cannot start.

#include "DisplayPlatform.h"
#include "Watch.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// Paused for twice its length, the bound has not ended the start; resumed,
// it ends it. That the resumed bound runs its whole length, not what was
// left of it, is WatchStatesTest's: here it would rest on sleeps' lengths.
TEST_F(DisplayWatch, APausedBoundDoesNotRunAndAResumedOneEndsTheStart)
{
    EXPECT_EXIT(
        {
            beginStartUp(300);
            pauseStartUpBound();
            std::this_thread::sleep_for(milliseconds(600));
            std::fputs("still up\n", stderr);
            resumeStartUpBound();
            std::this_thread::sleep_for(milliseconds(5000));
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(1),
        "^still up\nflythrough: the display did not let the program start within 1 s, while starting\n$");
}

struct SignalCase {
    const char* name;
    int signalNumber;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

const SignalCase signalCases[] = {{"Term", SIGTERM}, {"Interrupt", SIGINT}};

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

TEST_P(Signal, OnceUpEndsTheProgramThatMakesNoProgressForThreeSeconds)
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
        ::testing::KilledBySignal(signalNumber), "^flythrough: no progress for 3 s after the signal\n$");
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

INSTANTIATE_TEST_SUITE_P(Signals, Signal, ::testing::ValuesIn(signalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the watch cannot start, both signals keep their default action at
// every moment, with the one line that says so, and nothing aborts.
struct Shortage {
    const char* name;
    // In the child, before beginStartUp: takes away what the watch needs.
    void (*imposed)();
    const char* reason;
};

// A full descriptor table: descriptors 0 to 2 are open, so no new one can be
// had under a limit of 3.
void noDescriptorLeft()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 3;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        std::_Exit(4);
}

// No process or thread left to the user. Root is not held to the limit, so
// root's child goes on as nobody.
void noThreadLeft()
{
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        std::_Exit(4);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0)
        std::_Exit(4);
}

struct UnwatchedCase {
    Shortage shortage;
    SignalCase signal;
    bool up;
};

void PrintTo(const UnwatchedCase& c, std::ostream* out)
{
    *out << c.shortage.name << c.signal.name << (c.up ? "OnceUp" : "DuringStartUp");
}

class Unwatched : public DisplayWatch, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(Unwatched, TheSignalEndsTheProgramAsItWouldWithoutAHandler)
{
    const UnwatchedCase& c = GetParam();
    const std::string line = std::string("^flythrough: cannot watch the start-up and the signals \\(") +
                             c.shortage.reason + "\\); going on without: a signal ends the program at once\n$";
    EXPECT_EXIT(
        {
            signal(c.signal.signalNumber, SIG_DFL);
            c.shortage.imposed();
            beginStartUp(60000);
            if (c.up)
                endStartUp();
            kill(getpid(), c.signal.signalNumber);
            std::this_thread::sleep_for(milliseconds(5000));
            std::_Exit(5);
        },
        ::testing::KilledBySignal(c.signal.signalNumber), line);
}

const Shortage shortages[] = {{"NoDescriptor", noDescriptorLeft, "Too many open files"},
                              {"NoThread", noThreadLeft, "Resource temporarily unavailable"}};

std::vector<UnwatchedCase> unwatchedCases()
{
    std::vector<UnwatchedCase> cases;
    for (const Shortage& shortage : shortages)
        for (const SignalCase& signalCase : signalCases)
            for (const bool up : {false, true})
                cases.push_back({shortage, signalCase, up});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shortages, Unwatched, ::testing::ValuesIn(unwatchedCases()),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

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
