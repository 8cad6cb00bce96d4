#include "DisplaySystem.h"

#include "DisplayPlatform.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The system the program runs on; null for a driver of neither system.
const DisplayPlatform* platform = nullptr;

const DisplayPlatform* platformNamed(const char* driverName)
{
    for (const DisplayPlatform* known : {&x11Platform, &waylandPlatform}) {
        if (driverName && std::strcmp(driverName, known->driverName) == 0)
            return known;
    }
    return nullptr;
}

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

void chooseDisplaySystem()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen || !*chosen) {
        const DisplayPlatform& choice =
            inWaylandSession() && runsOnTheCompatibilityLayer() ? waylandPlatform : x11Platform;
        setenv("SDL_VIDEODRIVER", choice.driverName, 1);
    }
#endif
    platform = platformNamed(std::getenv("SDL_VIDEODRIVER"));
    if (platform) {
        platform->prepare();
        platform->watch();
    }
}

void watchForLostDisplay()
{
    char name[32] = "";
    platform = platformNamed(SDL_VideoDriverName(name, sizeof name));
    if (platform)
        platform->watch();
}

void leaveIfDisplayLost()
{
    if (platform)
        platform->leaveIfLost();
}

void settleDisplayEvents()
{
    if (platform)
        platform->settle();
    SDL_PumpEvents();
}
