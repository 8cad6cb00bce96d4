#include "DisplaySystem.h"

#include "DisplayPlatform.h"

#include <fcntl.h>
#include <poll.h>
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
#include <thread>

namespace {

// How long a running program that was asked to quit by a signal has to end.
const long long quitGraceMs = 3000;

// The watch thread waits on the read end; a signal handler or another thread
// wakes it with one byte: the signal's number, or 0 to look again at what it
// watches.
int wakePipe[2] = {-1, -1};

std::atomic<int> watchedSocket{-1};
std::atomic<const char*> watchedSocketLine{nullptr};

// The monotonic millisecond at which the watch thread acts, 0 for none: the
// start-up bound, or the end of the grace after a quit signal.
std::atomic<long long> deadline{0};
std::atomic<Uint32> boundMs{0};
std::atomic<const char*> currentStep{"starting"};

std::atomic<bool> startUpEnded{false};
std::atomic<int> quitSignal{0};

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

// Ends the process as `signalNumber` would have without a handler.
[[noreturn]] void endAsSignalled(int signalNumber)
{
    signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

// poll's timeout for the deadline `due`: -1 (none) for 0.
int msUntil(long long due)
{
    if (due == 0)
        return -1;
    const long long left = due - nowMs();
    return left <= 0 ? 0 : left >= INT_MAX ? INT_MAX : static_cast<int>(left);
}

void writeLine(const char* line)
{
    const ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
    (void)written;  // nothing more to do if even that fails
}

void onSignalSeen(int signalNumber)
{
    if (!startUpEnded || quitSignal != 0)
        endAsSignalled(signalNumber);
    quitSignal = signalNumber;
    deadline = nowMs() + quitGraceMs;
}

unsigned wholeSeconds(long long ms)
{
    return static_cast<unsigned>((ms + 999) / 1000);
}

// On the watch thread, not in a signal handler: snprintf may be used.
void onDeadline()
{
    static char line[160];
    if (const int signalNumber = quitSignal) {
        std::snprintf(line, sizeof line, "flythrough: still running %u s after the signal\n",
                      wholeSeconds(quitGraceMs));
        writeLine(line);
        endAsSignalled(signalNumber);
    }
    std::snprintf(line, sizeof line, "flythrough: the display did not let the program start within %u s, while %s\n",
                  wholeSeconds(boundMs), currentStep.load());
    leaveWithLine(line);
}

void watchLoop()
{
    for (;;) {
        pollfd watched[2] = {{wakePipe[0], POLLIN, 0}, {watchedSocket, 0, 0}};
        const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
        if (poll(watched, count, msUntil(deadline)) < 0) {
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
        const long long dueNow = deadline;
        if (dueNow != 0 && nowMs() >= dueNow)
            onDeadline();
    }
}

// Returns once the thread runs, so that the watch is in place, and that a
// program which ends at once does not end while the thread is still being
// set up (LeakSanitizer takes the thread's half-made attributes for a leak).
void startWatchThread()
{
    static std::once_flag started;
    std::call_once(started, [] {
        if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        // Static: the thread may still be in notify_one when this returns.
        static std::mutex mutex;
        static std::condition_variable changed;
        static bool running = false;
        std::thread([] {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                running = true;
            }
            changed.notify_one();
            watchLoop();
        }).detach();
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [] { return running; });
    });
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
    startWatchThread();
    watchedSocketLine = line;
    watchedSocket = socket;
    wake(0);
}

void beginStartUp(Uint32 bound)
{
    boundMs = bound;
    startWatchThread();
    resumeStartUpBound();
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

void pauseStartUpBound()
{
    if (!startUpEnded)
        deadline = 0;
}

void resumeStartUpBound()
{
    if (startUpEnded)
        return;
    deadline = nowMs() + boundMs;
    wake(0);
}

void endStartUp()
{
    startUpEnded = true;
    if (quitSignal == 0)
        deadline = 0;
}

bool quitWasSignalled()
{
    return quitSignal != 0;
}

void endQuitGrace()
{
    deadline = 0;
}
