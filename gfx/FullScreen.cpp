#include "FullScreen.h"

#include <SDL.h>

int enterFullScreen(int* widthOut, int* heightOut)
{
    const Uint32 flags = SDL_FULLSCREEN | SDL_OPENGL;
    SDL_Rect** sizes = SDL_ListModes(nullptr, flags);
    // -1 in place of a list means that SDL takes any size, so there is no
    // size to choose; an empty list is treated like no list.
    if (sizes == nullptr || sizes == reinterpret_cast<SDL_Rect**>(-1) || sizes[0] == nullptr)
        return 0;

    // SDL lists the sizes from the largest down.
    const SDL_Rect& largest = *sizes[0];
    if (widthOut)
        *widthOut = largest.w;
    if (heightOut)
        *heightOut = largest.h;

    const int bitsPerPixel = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    return SDL_SetVideoMode(largest.w, largest.h, bitsPerPixel, flags) ? 0 : -1;
}
