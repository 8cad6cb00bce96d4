#include "EventDispatch.h"

#include "DisplaySystem.h"
#include "StartUp.h"

#include <cstdlib>

bool dispatchEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // The key symbol alone decides: Shift+p takes a screenshot too.
        if (event.key.keysym.sym == SDLK_ESCAPE)
            std::exit(0);
        if (event.key.keysym.sym == SDLK_p)
            return true;
        theCamera->handleKey(event.key);
        return false;
    case SDL_KEYUP:
        theCamera->handleKey(event.key);
        return false;
    case SDL_MOUSEMOTION:
        theCamera->handleMouseMotion(event.motion);
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        theCamera->handleMouseButton(event.button);
        return false;
    case SDL_QUIT:
        // SDL 2's Wayland driver asks to quit when the compositor has gone.
        leaveIfDisplayGone();
        std::exit(0);
    default:
        return false;
    }
}
