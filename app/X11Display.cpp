#include "DisplayPlatform.h"

#include <SDL.h>
// After SDL.h: on X11 this brings in Xlib, whose macros (None, Status...)
// must stay out of every other file.
#include <SDL_syswm.h>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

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

void watch() {}
void settle() {}

#endif

void prepare() {}

// Xlib's handler already runs at the first failed read or write.
void leaveIfLost() {}

}  // namespace

const DisplayPlatform x11Platform{"x11", prepare, watch, leaveIfLost, settle};
