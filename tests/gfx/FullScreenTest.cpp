// The full-screen switch on a real X display (Xvfb, 24 bits) and on SDL's
// own dummy driver, which accepts any size.

#include "FullScreen.h"
#include "TestWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

constexpr Uint32 fullScreenOpenGl = SDL_FULLSCREEN | SDL_OPENGL;

// Values the outputs hold before a call, so that any write shows.
constexpr int untouchedWidth = -7;
constexpr int untouchedHeight = -9;

class FullScreenSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.ok()) << window.error();
        SDL_Rect** sizes = SDL_ListModes(nullptr, fullScreenOpenGl);
        ASSERT_NE(sizes, nullptr);
        ASSERT_NE(sizes, reinterpret_cast<SDL_Rect**>(-1));
        ASSERT_NE(sizes[0], nullptr);
        firstListed = *sizes[0];
        // Xvfb's screen is larger than the window, so the switch shows in the size.
        ASSERT_NE(firstListed.w, 640);
        depth = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    }

    // The video mode is full screen, OpenGL, at the first listed size and
    // the depth the display had.
    void expectFullScreenAtFirstListedSize()
    {
        const SDL_Surface* screen = SDL_GetVideoSurface();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->w, firstListed.w);
        EXPECT_EQ(screen->h, firstListed.h);
        EXPECT_EQ(screen->flags & fullScreenOpenGl, fullScreenOpenGl);
        EXPECT_EQ(screen->format->BitsPerPixel, depth);
    }

    TestWindow window;  // the program's 640 by 480 window
    SDL_Rect firstListed{};
    int depth = 0;
};

TEST_F(FullScreenSwitch, SwitchesToTheFirstListedSizeAndWritesItOut)
{
    int width = untouchedWidth, height = untouchedHeight;

    ASSERT_EQ(enterFullScreen(&width, &height), 0) << SDL_GetError();

    EXPECT_EQ(width, firstListed.w);
    EXPECT_EQ(height, firstListed.h);
    expectFullScreenAtFirstListedSize();
}

TEST_F(FullScreenSwitch, WritesOnlyTheOutputsThatAreGiven)
{
    const struct {
        const char* name;
        bool giveWidth, giveHeight;
    } cases[] = {{"both null", false, false}, {"width only", true, false}, {"height only", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int width = untouchedWidth, height = untouchedHeight;

        ASSERT_EQ(enterFullScreen(c.giveWidth ? &width : nullptr, c.giveHeight ? &height : nullptr),
                  0)
            << SDL_GetError();

        EXPECT_EQ(width, c.giveWidth ? firstListed.w : untouchedWidth);
        EXPECT_EQ(height, c.giveHeight ? firstListed.h : untouchedHeight);
        expectFullScreenAtFirstListedSize();
    }
}

// SDL's dummy driver answers -1, any size, for full-screen OpenGL.
TEST(FullScreenUnrestricted, LeavesTheModeAndTheOutputsAlone)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_ListModes(nullptr, fullScreenOpenGl), reinterpret_cast<SDL_Rect**>(-1));
    int width = untouchedWidth, height = untouchedHeight;

    EXPECT_EQ(enterFullScreen(&width, &height), 0);

    EXPECT_EQ(width, untouchedWidth);
    EXPECT_EQ(height, untouchedHeight);
    EXPECT_EQ(SDL_GetVideoSurface(), screen);
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(screen->flags & SDL_FULLSCREEN, 0u);

    SDL_Quit();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
