#pragma once

// What the full-screen switch must do where SDL lists a size for
// full-screen OpenGL and then refuses the mode: give -1, with the first
// listed size written out all the same.

#include "FullScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

inline void expectRefusedWithTheFirstListedSizeWrittenOut()
{
    SDL_Rect** sizes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NE(sizes, reinterpret_cast<SDL_Rect**>(-1));
    ASSERT_NE(sizes[0], nullptr);
    const SDL_Rect firstListed = *sizes[0];
    int width = -7, height = -9;

    EXPECT_EQ(enterFullScreen(&width, &height), -1);

    EXPECT_EQ(width, firstListed.w);
    EXPECT_EQ(height, firstListed.h);
}
