// The dispatch of one event, on the real camera (recording its calls) in a
// real window under Xvfb.

#include "EventDispatch.h"
#include "RecordingCamera.h"
#include "ScratchDirectory.h"
#include "StartUp.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.ok()) << window.error();
        ASSERT_FALSE(scratch.path().empty());
        camera = new RecordingCamera;
        theCamera = camera;
    }
    void TearDown() override
    {
        delete camera;
        theCamera = nullptr;
    }

    static bool nothingWritten() { return std::filesystem::is_empty("."); }

    TestWindow window;
    ScratchDirectory scratch;
    RecordingCamera* camera = nullptr;
};

struct Forwarded {
    const char* name;
    SDL_Event event;
    const char* call;
};

void PrintTo(const Forwarded& f, std::ostream* out) { *out << f.name; }

class ForwardedEvent : public Dispatch, public ::testing::WithParamInterface<Forwarded> {};

TEST_P(ForwardedEvent, ReachesItsCameraHandler)
{
    EXPECT_FALSE(dispatchEvent(GetParam().event));

    EXPECT_EQ(camera->calls, Calls{GetParam().call});
    EXPECT_TRUE(nothingWritten());
}

INSTANTIATE_TEST_SUITE_P(
    Events, ForwardedEvent,
    ::testing::Values(
        Forwarded{"KeyDownZ", keyEvent(SDL_KEYDOWN, SDLK_z), "key down 122"},
        Forwarded{"KeyDownUnbound", keyEvent(SDL_KEYDOWN, SDLK_w), "key down 119"},
        Forwarded{"KeyDownLeftShift", keyEvent(SDL_KEYDOWN, SDLK_LSHIFT), "key down 304"},
        Forwarded{"KeyUpZ", keyEvent(SDL_KEYUP, SDLK_z), "key up 122"},
        // Only key-downs of p and Escape are the loop's own.
        Forwarded{"KeyUpP", keyEvent(SDL_KEYUP, SDLK_p), "key up 112"},
        Forwarded{"KeyUpEscape", keyEvent(SDL_KEYUP, SDLK_ESCAPE), "key up 27"},
        Forwarded{"Motion", motionEvent(10, -5), "motion 10 -5"},
        Forwarded{"WheelUpPress", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP),
                  "button down 4"},
        Forwarded{"WheelUpRelease", buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP),
                  "button up 4"},
        Forwarded{"LeftPress", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                  "button down 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// p asks for the screenshot whatever the modifiers, and the camera never
// hears of that key-down. The picture is taken once the pass has drawn its
// frame (FramePassTest), never here: nothing is drawn yet.
class KeyDownOfP : public Dispatch, public ::testing::WithParamInterface<SDLMod> {};

TEST_P(KeyDownOfP, AsksForTheScreenshotAndStopsThere)
{
    EXPECT_TRUE(dispatchEvent(keyEvent(SDL_KEYDOWN, SDLK_p, GetParam())));

    EXPECT_TRUE(camera->calls.empty());
    EXPECT_TRUE(nothingWritten());
}

INSTANTIATE_TEST_SUITE_P(Modifiers, KeyDownOfP,
                         ::testing::Values(KMOD_NONE, KMOD_LSHIFT, KMOD_CAPS, KMOD_LCTRL));

// Window activation, joystick, window-manager, resize, expose and user
// events: the loop has no handler for them.
class IgnoredEvent : public Dispatch, public ::testing::WithParamInterface<Uint8> {};

TEST_P(IgnoredEvent, ChangesNothing)
{
    const Vector3 position = camera->position;
    const double yaw = camera->yaw, pitch = camera->pitch;
    const auto keyStates = camera->keyStates;

    EXPECT_FALSE(dispatchEvent(eventOfType(GetParam())));

    EXPECT_TRUE(camera->calls.empty());
    EXPECT_EQ(camera->position.x, position.x);
    EXPECT_EQ(camera->position.y, position.y);
    EXPECT_EQ(camera->position.z, position.z);
    EXPECT_EQ(camera->yaw, yaw);
    EXPECT_EQ(camera->pitch, pitch);
    EXPECT_EQ(camera->keyStates, keyStates);
    EXPECT_FALSE(camera->climbActive);
    EXPECT_TRUE(nothingWritten());
}

INSTANTIATE_TEST_SUITE_P(
    Types, IgnoredEvent,
    ::testing::Values(SDL_NOEVENT, SDL_ACTIVEEVENT, SDL_JOYAXISMOTION, SDL_JOYBALLMOTION,
                      SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP, SDL_SYSWMEVENT,
                      SDL_VIDEORESIZE, SDL_VIDEOEXPOSE, SDL_USEREVENT, SDL_NUMEVENTS - 1),
    [](const auto& info) { return "Type" + std::to_string(int(info.param)); });

}  // namespace
