// The full-screen switch on an 8-bit X screen (XVFB_SCREEN set by the test
// entry): SDL 2 lists the screen's size for full-screen OpenGL but finds no
// OpenGL visual when asked for the mode. SDL 3, which the SDL 1.2 and SDL 2
// compatibility layers run on from Debian 14 on, has no palettized modes at
// all and refuses such a screen in SDL_Init already, so that no switch can
// be asked there: the program then ends at start-up with its one line.

#include "FullScreen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Whether the SDL under the layers is SDL 3: its library is in the process
// once SDL_Init has brought the layers up.
bool runsOnSdl3()
{
    return dlopen("libSDL3.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

TEST(FullScreenRefused, GivesMinusOneWithTheFirstListedSizeWrittenOut)
{
    const int started = SDL_Init(SDL_INIT_VIDEO);
    if (runsOnSdl3()) {
        EXPECT_NE(started, 0);
        EXPECT_EQ(std::string(SDL_GetError()), "Palettized video modes are no longer supported");
        std::puts("SDL 3 refuses an 8-bit screen in SDL_Init, before any switch");
        SDL_Quit();
        return;
    }
    ASSERT_EQ(started, 0) << SDL_GetError();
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
