/*
 * Keeps pointer movement from around the grab out of the camera's view.
 */
#include "GrabMotion.h"

#include "DisplaySystem.h"

void centrePointerBeforeGrab()
{
    const SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen)
        return;
    SDL_WarpMouse(static_cast<Uint16>(screen->w / 2), static_cast<Uint16>(screen->h / 2));
    settleDisplayEvents();
}

void discardMotionBeforeNow()
{
    settleDisplayEvents();
    SDL_Event motion[16];
    // Batches of up to 16 until none remain; an error's -1 also stops it.
    while (SDL_PeepEvents(motion, 16, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) > 0) {
    }
}
