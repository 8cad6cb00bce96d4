/*
 * Builds the SDL event records that the camera's tests pass to its handlers, and supplies the
 * angle conversion and vector check used on the results. Each builder zeroes a whole SDL_Event,
 * fills in the members a test chooses and returns that one record by value, so the members left
 * alone read as zero.
 */
#pragma once

// SDL event records and comparisons shared by the camera's tests.

#include "Vector3.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

inline SDL_MouseMotionEvent motionEvent(Sint16 xrel, Sint16 yrel)
{
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event.motion;
}

inline SDL_MouseButtonEvent buttonEvent(Uint8 type, Uint8 button)
{
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event.button;
}

inline SDL_KeyboardEvent keyEvent(Uint8 type, SDLKey key)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event.key;
}

// The tests' own conversion: times pi first, then divided by 180.
inline double testRadians(double degrees)
{
    return (degrees * 3.141592653589793) / 180.0;
}

// The argument is evaluated once, into a copy. A tolerance of 0.0 turns the three checks into
// exact comparisons.
#define EXPECT_VECTOR_NEAR(actual, ex, ey, ez, tolerance)    \
    do {                                                     \
        const Vector3 actualValue_ = (actual);               \
        EXPECT_NEAR(actualValue_.x, (ex), (tolerance)) << #actual ".x"; \
        EXPECT_NEAR(actualValue_.y, (ey), (tolerance)) << #actual ".y"; \
        EXPECT_NEAR(actualValue_.z, (ez), (tolerance)) << #actual ".z"; \
    } while (0)
