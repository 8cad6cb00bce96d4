// The full-screen switch on an 8-bit X screen (XVFB_SCREEN set by the test
// entry): SDL lists the screen's size for full-screen OpenGL but finds no
// OpenGL visual when asked for the mode.

#include "FullScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(FullScreenRefused, GivesMinusOneWithTheFirstListedSizeWrittenOut)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect** sizes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NE(sizes, reinterpret_cast<SDL_Rect**>(-1));
    ASSERT_NE(sizes[0], nullptr);
    const SDL_Rect firstListed = *sizes[0];
    int width = -7, height = -9;

    EXPECT_EQ(enterFullScreen(&width, &height), -1);

    EXPECT_EQ(width, firstListed.w);
    EXPECT_EQ(height, firstListed.h);
    SDL_Quit();
}

}  // namespace
