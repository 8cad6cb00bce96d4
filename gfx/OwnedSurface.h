#pragma once

#include <SDL.h>

#include <memory>

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An SDL surface freed with SDL_FreeSurface on every path out of its scope.
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;
