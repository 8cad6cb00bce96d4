#include "LostDisplayOn.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11)

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// Xlib's I/O error handler must not return. Only async-signal-safe calls:
// the process may be anywhere inside Xlib or SDL when it runs.
int reportLostDisplay(Display*)
{
    static const char message[] = "flythrough: lost the connection to the X display\n";
    const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;  // nothing more to do if even that fails
    _exit(1);
}

}  // namespace

void leaveAtOnceWhenX11DisplayLost()
{
    XSetIOErrorHandler(reportLostDisplay);
}

#else

void leaveAtOnceWhenX11DisplayLost() {}

#endif
