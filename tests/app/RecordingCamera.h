#pragma once

#include "FreeFlyCamera.h"

#include <SDL.h>

#include <string>
#include <vector>

// The real camera, with a log of every call the frame loop makes on it, in
// order: "key down 122", "key up 112", "motion 10 -5", "button down 4",
// "button up 1", "advance 20". Needs SDL video up, as the camera does.
class RecordingCamera : public FreeFlyCamera {
public:
    RecordingCamera() : FreeFlyCamera(Vector3(0.0, 0.0, 2.0)) {}

    void handleKey(const SDL_KeyboardEvent& event) override
    {
        record("key", event.type == SDL_KEYDOWN, event.keysym.sym);
        FreeFlyCamera::handleKey(event);
    }
    void handleMouseMotion(const SDL_MouseMotionEvent& event) override
    {
        calls.push_back("motion " + std::to_string(event.xrel) + " " + std::to_string(event.yrel));
        FreeFlyCamera::handleMouseMotion(event);
    }
    void handleMouseButton(const SDL_MouseButtonEvent& event) override
    {
        record("button", event.type == SDL_MOUSEBUTTONDOWN, event.button);
        FreeFlyCamera::handleMouseButton(event);
    }
    void advance(Uint32 elapsedMs) override
    {
        calls.push_back("advance " + std::to_string(elapsedMs));
        FreeFlyCamera::advance(elapsedMs);
    }

    std::vector<std::string> calls;

private:
    void record(const char* what, bool down, int code)
    {
        calls.push_back(std::string(what) + (down ? " down " : " up ") + std::to_string(code));
    }
};

// SDL event records as SDL's own queue would deliver them.
inline SDL_Event keyEvent(Uint8 type, SDLKey key, SDLMod modifiers = KMOD_NONE)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

inline SDL_Event motionEvent(Sint16 xrel, Sint16 yrel)
{
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

inline SDL_Event buttonEvent(Uint8 type, Uint8 button)
{
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event eventOfType(Uint8 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}
