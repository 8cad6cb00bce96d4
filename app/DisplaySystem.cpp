#include "DisplaySystem.h"

#include "DisplayPlatform.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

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

// SDL talks to the session bus (the screen saver, input methods). Where no
// bus is running, D-Bus's X autolaunch (dbus-x11) would start dbus-launch
// and a bus of their own, which outlive the program and keep a connection
// to the X display open: over ssh -X the login never returns. So where the
// user has set no bus address and no bus listens where D-Bus looks first
// ($XDG_RUNTIME_DIR/bus), the address is one that D-Bus's libraries refuse
// without launching anything, and SDL goes without the bus, as it does
// where D-Bus is not installed at all.
void launchNoSessionBus()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (runtimeDirectory && *runtimeDirectory &&
        stat((std::string(runtimeDirectory) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

void chooseDisplaySystem()
{
    launchNoSessionBus();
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

void leaveIfDisplayGone()
{
    if (platform)
        platform->leaveIfGone();
}

void settleDisplayEvents()
{
    if (platform)
        platform->settle();
    SDL_PumpEvents();
}
