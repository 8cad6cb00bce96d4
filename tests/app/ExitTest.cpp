// The two ways out, Escape and the quit event, run in a child process that
// starts up the way the program does; and the exit handler on its own.

#include "DisplaySystem.h"
#include "EventDispatch.h"
#include "RecordingCamera.h"
#include "StartUp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Registered before releaseAtExit, so it runs after it: exit handlers run in
// reverse order of registration.
void reportSdlAtTheEnd()
{
    std::fputs(SDL_WasInit(SDL_INIT_VIDEO) ? "SDL still up at the end\n" : "SDL shut down at the end\n",
               stderr);
}

// A base destroyed after the camera part of the object: by then the
// camera's destructor has run, and this tells what it left behind.
struct ReleaseWitness {
    ~ReleaseWitness()
    {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            std::fputs("camera deleted after SDL shut down\n", stderr);
            return;
        }
        const bool grabbed = SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_ON;
        const bool hidden = SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
        std::fprintf(stderr, "camera deleted with SDL up: grab %s, cursor %s\n",
                     grabbed ? "held" : "off", hidden ? "hidden" : "shown");
    }
};

struct WitnessedCamera : ReleaseWitness, RecordingCamera {};

// Start-up as the program orders it, without the textures. The program's
// choice of video driver comes first: without it SDL 3 tries Wayland before
// X11, and the Wayland client library, finding no XDG_RUNTIME_DIR, says so
// on standard error, which these cases read.
void startLikeTheProgram()
{
    std::atexit(reportSdlAtTheEnd);
    chooseDisplaySystem();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        std::_Exit(3);
    std::atexit(releaseAtExit);
    if (!SDL_SetVideoMode(640, 480, 32, SDL_OPENGL))
        std::_Exit(4);
    theCamera = new WitnessedCamera;
}

struct WayOut {
    const char* name;
    SDL_Event event;
};

void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }

class WayOutTest : public ::testing::TestWithParam<WayOut> {};

TEST_P(WayOutTest, EndsWithStatusZeroAfterDeletingTheCameraWhileSdlIsUp)
{
    EXPECT_EXIT(
        {
            startLikeTheProgram();
            dispatchEvent(GetParam().event);
            std::fputs("dispatch returned\n", stderr);
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(0),
        "^camera deleted with SDL up: grab off, cursor shown\nSDL shut down at the end\n$");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayOutTest,
    ::testing::Values(WayOut{"Escape", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)},
                      WayOut{"ShiftEscape", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_LSHIFT)},
                      WayOut{"Quit", eventOfType(SDL_QUIT)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitHandler, WithNoCameraOnlyShutsSdlDown)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(theCamera, nullptr);

    releaseAtExit();

    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(theCamera, nullptr);
}

}  // namespace
