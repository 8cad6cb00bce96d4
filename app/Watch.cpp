#include "Watch.h"

#include "DisplayPlatform.h"
#include "WatchStates.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

namespace {

// How long a running program that was asked to quit by a signal has to end.
const long long quitGraceMs = 3000;

// The watch thread waits on the read end; a signal handler or another thread
// wakes it with one byte: the signal's number, or 0 to look again at what it
// watches.
int wakePipe[2] = {-1, -1};

std::atomic<int> watchedSocket{-1};
std::atomic<const char*> watchedSocketLine{nullptr};
std::atomic<const char*> currentStep{"starting"};
std::atomic<bool> startUpEnded{false};

// The watch's states from beginStartUp on, changed by both threads under
// the mutex; never by a signal handler, which only writes to the pipe.
std::mutex statesMutex;
std::optional<WatchStates> states;
Uint32 boundMsOfLine = 0;

std::atomic_flag leaving = ATOMIC_FLAG_INIT;

long long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Async-signal-safe.
void wake(char what)
{
    if (wakePipe[1] < 0)
        return;
    const ssize_t written = write(wakePipe[1], &what, 1);
    (void)written;  // a full pipe has a wake-up in it already
}

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    wake(static_cast<char>(signalNumber));
    errno = savedErrno;
}

// Ends the process as `signalNumber` would have without a handler. SDL_Init
// sets a handler of its own for a moment and then puts back the one it
// found: a reset to the default action that falls in between is undone, and
// the signal meets the handler again. So the reset and the signal are tried
// again, and only then does the process leave with the shell's status for
// the signal.
[[noreturn]] void endAsSignalled(int signalNumber)
{
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    for (int attempt = 0; attempt < 8; ++attempt) {
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
    }
    _exit(128 + signalNumber);
}

// poll's timeout for the deadline `due`: -1 (none) for -1.
int msUntil(long long due)
{
    if (due < 0)
        return -1;
    const long long left = due - nowMs();
    return left <= 0 ? 0 : left >= INT_MAX ? INT_MAX : static_cast<int>(left);
}

void writeLine(const char* line)
{
    const ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
    (void)written;  // nothing more to do if even that fails
}

unsigned wholeSeconds(long long ms)
{
    return static_cast<unsigned>((ms + 999) / 1000);
}

// On the watch thread, not in a signal handler: snprintf may be used.
// `signalNumber` is the one just seen, for endAsSignalled.
void act(WatchVerdict verdict, int signalNumber)
{
    static char line[160];
    switch (verdict) {
    case WatchVerdict::goOn:
        return;
    case WatchVerdict::endAsSignalled:
        endAsSignalled(signalNumber);
    case WatchVerdict::leaveOverBound:
        std::snprintf(line, sizeof line,
                      "flythrough: the display did not let the program start within %u s, while %s\n",
                      wholeSeconds(boundMsOfLine), currentStep.load());
        leaveWithLine(line);
    case WatchVerdict::endAfterGrace:
        std::snprintf(line, sizeof line, "flythrough: no progress for %u s after the signal\n",
                      wholeSeconds(quitGraceMs));
        writeLine(line);
        endAsSignalled(signalNumber);
    }
}

long long nextDeadline()
{
    const std::lock_guard<std::mutex> lock(statesMutex);
    return states ? states->nextDeadline() : -1;
}

void onSignalSeen(int signalNumber)
{
    WatchVerdict verdict = WatchVerdict::goOn;
    {
        const std::lock_guard<std::mutex> lock(statesMutex);
        if (states)
            verdict = states->signalSeen(signalNumber, nowMs());
    }
    act(verdict, signalNumber);
}

void onTime()
{
    WatchVerdict verdict = WatchVerdict::goOn;
    int quitSignal = 0;
    {
        const std::lock_guard<std::mutex> lock(statesMutex);
        if (states) {
            verdict = states->timeHasCome(nowMs());
            quitSignal = states->quitSignal();
        }
    }
    act(verdict, quitSignal);
}

void watchLoop()
{
    for (;;) {
        pollfd watched[2] = {{wakePipe[0], POLLIN, 0}, {watchedSocket, 0, 0}};
        const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
        if (poll(watched, count, msUntil(nextDeadline())) < 0) {
            if (errno == EINTR)
                continue;
            return;  // cannot watch any more; the program goes on unwatched
        }
        // A hang-up, an error, or a socket closed under it (POLLNVAL) alike.
        if (count == 2 && watched[1].revents != 0)
            leaveWithLine(watchedSocketLine);
        if (watched[0].revents & POLLIN) {
            char what = 0;
            if (read(wakePipe[0], &what, 1) == 1 && what != 0)
                onSignalSeen(what);
        } else if (watched[0].revents != 0) {
            return;  // the pipe itself failed: nothing can wake the watch any more
        }
        onTime();
    }
}

// Static: the thread may still be in notify_one when its starter returns.
std::mutex threadMutex;
std::condition_variable threadRuns;
bool threadRunning = false;

void* runWatch(void*)
{
    {
        const std::lock_guard<std::mutex> lock(threadMutex);
        threadRunning = true;
    }
    threadRuns.notify_one();
    watchLoop();
    return nullptr;
}

// Starts the watch thread once; 0 once it runs, or the error that kept it
// from starting, then and at every later call. Returns once the thread
// runs, so that the watch is in place, and that a program which ends at
// once does not end while the thread is still being set up (LeakSanitizer
// takes a half-made thread's attributes for a leak).
int startWatchThread()
{
    static int failure = -1;
    if (failure >= 0)
        return failure;
    failure = 0;
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        failure = errno;
        return failure;
    }
    pthread_t thread;
    failure = pthread_create(&thread, nullptr, runWatch, nullptr);
    if (failure != 0) {
        close(wakePipe[0]);
        close(wakePipe[1]);
        wakePipe[0] = wakePipe[1] = -1;
        return failure;
    }
    pthread_detach(thread);
    std::unique_lock<std::mutex> lock(threadMutex);
    threadRuns.wait(lock, [] { return threadRunning; });
    return 0;
}

// Only a signal whose action is still the default one: a signal the user
// has the program ignore (a shell's background job ignores SIGINT) stays so.
void takeOver(int signalNumber)
{
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0)
        return;
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction mine {};
    mine.sa_handler = onSignal;
    sigemptyset(&mine.sa_mask);
    mine.sa_flags = SA_RESTART;
    sigaction(signalNumber, &mine, nullptr);
}

// Locks the states and makes one main-thread step, then has the watch look
// again at its deadline.
template <typename Step>
void step(Step&& change)
{
    {
        const std::lock_guard<std::mutex> lock(statesMutex);
        if (states)
            change(*states);
    }
    wake(0);
}

}  // namespace

void leaveWithLine(const char* line)
{
    if (leaving.test_and_set()) {
        // The other thread is writing its line and ending the process.
        for (;;)
            pause();
    }
    writeLine(line);
    _exit(1);
}

void leaveWhenHungUp(int socket, const char* line)
{
    // Without the thread, leaveIfLost's own checks remain.
    if (startWatchThread() != 0)
        return;
    watchedSocketLine = line;
    watchedSocket = socket;
    wake(0);
}

void beginStartUp(Uint32 bound)
{
    const int failure = startWatchThread();
    {
        const std::lock_guard<std::mutex> lock(statesMutex);
        boundMsOfLine = bound;
        states.emplace(bound, quitGraceMs, nowMs());
        if (failure != 0)
            states->cannotWatch();
    }
    if (failure != 0) {
        // With no thread to take them, the signals keep their default
        // action, unblocked: they end the program at any moment.
        std::fprintf(stderr,
                     "flythrough: cannot watch the start-up and the signals (%s); "
                     "going on without: a signal ends the program at once\n",
                     std::strerror(failure));
        return;
    }
    wake(0);
    // SDL_Init puts SDL's own handlers only where the action is the default.
    takeOver(SIGTERM);
    takeOver(SIGINT);
    // The signals reach the watch thread alone: this thread and those that
    // SDL and the GL driver start later take their mask from it. A handler
    // run on another thread would cut short the system call it waits in,
    // and SDL 3 takes a wait on the display that ends so for a display
    // that closed the connection, and says so.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void startUpStep(const char* step)
{
    currentStep = step;
}

const char* currentStartUpStep()
{
    return startUpEnded ? nullptr : currentStep.load();
}

void pauseStartUpBound()
{
    step([](WatchStates& s) { s.pauseBound(); });
}

void resumeStartUpBound()
{
    step([](WatchStates& s) { s.resumeBound(nowMs()); });
}

void endStartUp()
{
    startUpEnded = true;
    step([](WatchStates& s) { s.endStartUp(); });
}

bool quitWasSignalled()
{
    const std::lock_guard<std::mutex> lock(statesMutex);
    if (!states)
        return false;
    states->progressMade(nowMs());
    return states->quitSignal() != 0;
}

void quitProgressed()
{
    step([](WatchStates& s) { s.progressMade(nowMs()); });
}

void endQuitGrace()
{
    step([](WatchStates& s) { s.endGrace(); });
}
