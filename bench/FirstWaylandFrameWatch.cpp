#include "FirstWaylandFrameWatch.h"

#include "ChildProgram.h"
#include "Clock.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

constexpr double giveUpAfterMs = 30000;

pid_t startTracedProgram(const char* program, int traceOut)
{
    const pid_t child = fork();
    if (child == 0) {
        dup2(traceOut, STDERR_FILENO);
        setenv("WAYLAND_DEBUG", "client", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The text after `key` up to the first character of `stop`, or "".
std::string field(const std::string& line, const std::string& key, const char* stop)
{
    const std::string::size_type at = line.find(key);
    if (at == std::string::npos)
        return "";
    const std::string::size_type from = at + key.size();
    return line.substr(from, line.find_first_of(stop, from) - from);
}

// Follows the trace one request line at a time: which wl_surface became
// the window, whether a buffer is attached to it, and its first commit
// after that.
class WindowSurfaceTrace {
public:
    bool presented(const std::string& line)
    {
        if (line.find("-> ") == std::string::npos)
            return false;  // events, not requests
        if (line.find(".get_xdg_surface(") != std::string::npos) {
            window_ = field(line, ", wl_surface@", ")");
            return false;
        }
        if (window_.empty() || line.find("wl_surface@" + window_ + ".") == std::string::npos)
            return false;
        if (line.find(".attach(") != std::string::npos)
            attached_ = line.find(".attach(nil") == std::string::npos;
        if (!attached_ || line.find(".commit()") == std::string::npos)
            return false;
        attached_ = false;
        return ++framesCommitted == 2;
    }

private:
    std::string window_;
    bool attached_ = false;
    // The compatibility layer presents one cleared, black frame as it opens
    // the window, which the X watch passes over as black: the program's
    // own first frame is the second.
    int framesCommitted = 0;
};

double watchTrace(int trace, pid_t child, double started)
{
    WindowSurfaceTrace surface;
    std::string pending;
    char buffer[4096];
    while (wallMs() < started + giveUpAfterMs) {
        pollfd readable{trace, POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0)
            continue;
        const ssize_t got = read(trace, buffer, sizeof buffer);
        if (got <= 0)
            return -1;  // the program ended
        pending.append(buffer, static_cast<std::string::size_type>(got));
        std::string::size_type end;
        while ((end = pending.find('\n')) != std::string::npos) {
            if (surface.presented(pending.substr(0, end)))
                return wallMs() - started;
            pending.erase(0, end + 1);
        }
    }
    (void)child;
    return -1;
}

}  // namespace

double timeToFirstWaylandFrame(const char* program)
{
    int trace[2];
    if (pipe(trace) != 0)
        return -1;
    const double started = wallMs();
    const pid_t child = startTracedProgram(program, trace[1]);
    close(trace[1]);
    if (child < 0) {
        close(trace[0]);
        return -1;
    }
    const double elapsed = watchTrace(trace[0], child, started);
    // Keeps reading while the program ends, so that its trace never blocks it.
    signal(SIGPIPE, SIG_IGN);
    close(trace[0]);
    endProgram(child);
    return elapsed;
}
