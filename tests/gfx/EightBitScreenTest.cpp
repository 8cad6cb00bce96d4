// An 8-bit X screen (XVFB_SCREEN set by the test entry): SDL 2 and the
// classic SDL 1.2 list the screen's size for full-screen OpenGL but find no
// OpenGL visual when asked for the mode, so the switch is refused. SDL 3,
// which the SDL 1.2 and SDL 2 compatibility layers run on from Debian 14
// on, has no palettized modes at all and refuses such a screen in SDL_Init
// already, so that no switch can be asked there: the program then ends at
// start-up with its one line. The switch's refusal on SDL 3 is tested on a
// 24-bit screen (FullScreenRefusedTest.cpp).

#include "FullScreenRefusal.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Whether the SDL under the layers is SDL 3: its library is in the process
// once SDL_Init has brought the layers up.
bool runsOnSdl3()
{
    return dlopen("libSDL3.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

TEST(EightBitScreen, RefusedByTheFullScreenSwitchOrBySdl3AtStart)
{
    const int started = SDL_Init(SDL_INIT_VIDEO);
    if (runsOnSdl3()) {
        EXPECT_NE(started, 0);
        EXPECT_EQ(std::string(SDL_GetError()), "Palettized video modes are no longer supported");
    } else {
        ASSERT_EQ(started, 0) << SDL_GetError();
        expectRefusedWithTheFirstListedSizeWrittenOut();
    }
    SDL_Quit();
}

}  // namespace
