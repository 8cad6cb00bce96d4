#include "GrabMotion.h"

#include <SDL.h>
// After SDL.h: on X11 this brings in Xlib, whose macros (None, Status...)
// must stay out of every other file.
#include <SDL_syswm.h>

namespace {

// Makes the X server handle every request sent so far and SDL queue the
// events those requests caused. A pump alone sees only the events that have
// already come back, which after a warp or a grab may be none of them.
void settleWindowEvents()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11) {
        // SDL shares this connection with its own event handling.
        if (info.info.x11.lock_func)
            info.info.x11.lock_func();
        XSync(info.info.x11.display, False);
        if (info.info.x11.unlock_func)
            info.info.x11.unlock_func();
    }
#endif
    SDL_PumpEvents();
}

}  // namespace

void centrePointerBeforeGrab()
{
    const SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen)
        return;
    SDL_WarpMouse(static_cast<Uint16>(screen->w / 2), static_cast<Uint16>(screen->h / 2));
    settleWindowEvents();
}

void discardMotionBeforeNow()
{
    settleWindowEvents();
    SDL_Event motion[16];
    while (SDL_PeepEvents(motion, 16, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) > 0) {
    }
}
