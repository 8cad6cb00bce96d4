#include "DisplaySystem.h"

#include <SDL.h>

#include <cstring>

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
