#include "LostDisplayOn.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11)

#include <X11/Xlib.h>

namespace {

// Xlib's I/O error handler must not return. Only async-signal-safe calls:
// the process may be anywhere inside Xlib or SDL when it runs.
int reportLostDisplay(Display*)
{
    leaveWithLine("flythrough: lost the connection to the X display\n");
}

}  // namespace

void leaveAtOnceWhenX11DisplayLost()
{
    XSetIOErrorHandler(reportLostDisplay);
}

#else

void leaveAtOnceWhenX11DisplayLost() {}

#endif
