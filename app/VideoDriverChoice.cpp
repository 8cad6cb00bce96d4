#include "VideoDriverChoice.h"

#include <SDL.h>

#include <cstdlib>

namespace {

// The compatibility layer numbers its releases from 1.2.50 on; the classic
// library ended at 1.2.15.
bool runsOnTheCompatibilityLayer()
{
    const SDL_version* loaded = SDL_Linked_Version();
    return loaded->major == 1 && loaded->minor == 2 && loaded->patch >= 50;
}

bool inWaylandSession()
{
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return socket && *socket;
}

}  // namespace

void chooseVideoDriver()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen)
        return;
    setenv("SDL_VIDEODRIVER", inWaylandSession() && runsOnTheCompatibilityLayer() ? "wayland" : "x11", 1);
#endif
}
