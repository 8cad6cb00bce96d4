/*
 * Ends a child process with SIGTERM, looking for its exit about every millisecond, and with
 * SIGKILL once the grace is over.
 */
#include "ChildProgram.h"

#include "Clock.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

namespace {

constexpr double quitGraceMs = 5000;

}  // namespace

bool hasExited(pid_t child)
{
    int status = 0;
    // A true answer also reaps the child, so asking again gives false.
    return waitpid(child, &status, WNOHANG) == child;
}

void endProgram(pid_t child)
{
    kill(child, SIGTERM);
    const double deadline = wallMs() + quitGraceMs;
    while (wallMs() < deadline) {
        if (hasExited(child))
            return;
        const timespec oneMs{0, 1000000};
        nanosleep(&oneMs, nullptr);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}
