#include "LostDisplay.h"

#include "LostDisplayOn.h"

#include <SDL.h>

#include <cstring>

namespace {

enum class DisplaySystem { other, x11, wayland };

DisplaySystem displaySystem = DisplaySystem::other;

DisplaySystem displaySystemInUse()
{
    char name[32] = "";
    if (!SDL_VideoDriverName(name, sizeof name))
        return DisplaySystem::other;
    if (std::strcmp(name, "x11") == 0)
        return DisplaySystem::x11;
    if (std::strcmp(name, "wayland") == 0)
        return DisplaySystem::wayland;
    return DisplaySystem::other;
}

}  // namespace

void leaveAtOnceWhenDisplayLost()
{
    displaySystem = displaySystemInUse();
    switch (displaySystem) {
    case DisplaySystem::x11:
        leaveAtOnceWhenX11DisplayLost();
        return;
    case DisplaySystem::wayland:
        leaveAtOnceWhenWaylandDisplayLost();
        return;
    case DisplaySystem::other:
        return;
    }
}

void leaveNowIfDisplayLost()
{
    // Xlib's handler already runs at the first failed read or write.
    if (displaySystem == DisplaySystem::wayland)
        leaveNowIfWaylandDisplayLost();
}
