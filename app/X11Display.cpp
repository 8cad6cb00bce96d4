#include "DisplayPlatform.h"
#include "Watch.h"

#include <SDL.h>
// After SDL.h: on X11 this brings in Xlib, whose macros (None, Status...)
// must stay out of every other file.
#include <SDL_syswm.h>

#include <cstdio>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// The handler in place before the program's: Xlib's own, which prints the
// failed request over several lines and calls exit(1).
XErrorHandler handlerBefore = nullptr;

// A request the X server refused. During start-up that is one SDL or the GL
// driver made on the program's behalf and did not expect to fail, such as
// an OpenGL context the server will not make (indirect GLX on a server
// without it): the program has no window to show and leaves with one line
// of its own, naming the step. Once up, Xlib's own handler as before. SDL
// puts handlers of its own in front of this one around the requests it
// expects to fail, and passes on the others.
int reportRefusedRequest(Display* display, XErrorEvent* error)
{
    const char* step = currentStartUpStep();
    if (!step)
        return handlerBefore ? handlerBefore(display, error) : 0;
    char reason[96] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    static char line[256];
    std::snprintf(line, sizeof line,
                  "flythrough: the X display refused a request while %s: %s, request %u.%u\n", step, reason,
                  static_cast<unsigned>(error->request_code), static_cast<unsigned>(error->minor_code));
    leaveWithLine(line);
}

// Before SDL_Init, so that SDL's own handlers come in front of it.
void prepare()
{
    handlerBefore = XSetErrorHandler(reportRefusedRequest);
}

// Xlib's I/O error handler must not return. Only async-signal-safe calls:
// the process may be anywhere inside Xlib or SDL when it runs. The classic
// SDL 1.2 puts a handler of its own in front of this one and then calls it.
int reportLostDisplay(Display*)
{
    leaveWithLine("flythrough: lost the connection to the X display\n");
}

void watch()
{
    XSetIOErrorHandler(reportLostDisplay);
}

void settle()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11)
        return;
    // SDL shares this connection with its own event handling.
    if (info.info.x11.lock_func)
        info.info.x11.lock_func();
    XSync(info.info.x11.display, False);
    if (info.info.x11.unlock_func)
        info.info.x11.unlock_func();
}

#else

void prepare() {}
void watch() {}
void settle() {}

#endif

// Xlib's handler already runs at the first failed read or write, and SDL
// takes no broken connection for a quit request on X.
void leaveIfLost() {}

}  // namespace

const DisplayPlatform x11Platform{"x11", prepare, watch, leaveIfLost, leaveIfLost, settle};
