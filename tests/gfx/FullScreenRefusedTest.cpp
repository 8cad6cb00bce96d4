// The full-screen switch refused by SDL on a 24-bit X screen, on every SDL
// the program runs on: OpenGL is asked for a buffer that no visual of the
// screen has, so SDL lists the screen's sizes and then finds no visual for
// the full-screen mode. No window is open before: SDL would keep its
// visual for the switch.

#include "FullScreenRefusal.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct NoSuchBuffer {
    const char* name;
    SDL_GLattr attribute;
    int bits;
};

void PrintTo(const NoSuchBuffer& b, std::ostream* out) { *out << b.name; }

class FullScreenRefused : public ::testing::TestWithParam<NoSuchBuffer> {};

TEST_P(FullScreenRefused, GivesMinusOneWithTheFirstListedSizeWrittenOut)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GL_SetAttribute(GetParam().attribute, GetParam().bits), 0) << SDL_GetError();

    expectRefusedWithTheFirstListedSizeWrittenOut();
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(NoVisual, FullScreenRefused,
                         ::testing::Values(NoSuchBuffer{"DepthOf64Bits", SDL_GL_DEPTH_SIZE, 64},
                                           NoSuchBuffer{"StencilOf64Bits", SDL_GL_STENCIL_SIZE, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
