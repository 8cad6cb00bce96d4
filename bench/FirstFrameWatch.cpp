#include "FirstFrameWatch.h"

#include "ChildProgram.h"
#include "Clock.h"

#include <X11/Xutil.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr double giveUpAfterMs = 30000;

// Reading the root at a window that has just gone away is not an error
// worth stopping for; the next poll sees the truth.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

void sleepOneMs()
{
    const timespec oneMs{0, 1000000};
    nanosleep(&oneMs, nullptr);
}

pid_t startProgram(const char* program)
{
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The next top-level window mapped on the screen, or None when the deadline
// passes or the child dies first.
Window awaitMappedWindow(Display* display, pid_t child, double deadline)
{
    while (wallMs() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
                return event.xmap.window;
        }
        if (hasExited(child))
            return None;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    return None;
}

bool rowShowsContent(Display* display, int x, int y, unsigned width)
{
    XImage* row = XGetImage(display, DefaultRootWindow(display), x, y, width, 1, AllPlanes,
                            ZPixmap);
    if (!row)
        return false;
    bool content = false;
    for (unsigned column = 0; column < width && !content; ++column)
        content = (XGetPixel(row, column, 0) & 0xFFFFFF) != 0;
    XDestroyImage(row);
    return content;
}

// Read from the root rather than from the window itself, so that whatever
// sub-window the program draws into is seen as the screen shows it.
bool windowShowsContent(Display* display, Window window)
{
    XWindowAttributes area;
    if (!XGetWindowAttributes(display, window, &area))
        return false;
    int x = 0;
    int y = 0;
    Window unused;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &unused);
    for (int quarter = 1; quarter <= 3; ++quarter)
        if (rowShowsContent(display, x, y + area.height * quarter / 4, area.width))
            return true;
    return false;
}

double watchForFirstFrame(Display* display, pid_t child, double started)
{
    const double deadline = started + giveUpAfterMs;
    const Window window = awaitMappedWindow(display, child, deadline);
    if (window == None)
        return -1;
    while (wallMs() < deadline && !hasExited(child)) {
        if (windowShowsContent(display, window))
            return wallMs() - started;
        sleepOneMs();
    }
    return -1;
}

}  // namespace

double timeToFirstFrame(Display* display, const char* program)
{
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Drops what earlier runs left queued (their windows' unmapping and
    // destruction), so that only this program's mapping counts.
    XSync(display, True);
    const double started = wallMs();
    const pid_t child = startProgram(program);
    if (child < 0)
        return -1;
    const double elapsed = watchForFirstFrame(display, child, started);
    endProgram(child);
    return elapsed;
}
