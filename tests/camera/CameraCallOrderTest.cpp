// What the camera's constructor and the destructor ask of SDL, and when.
// The program is linked with --wrap for SDL_WM_GrabInput and SDL_ShowCursor:
// each call is recorded, with the camera's state at that moment, and then
// handed on to the real SDL.
#include "CameraEvents.h"
#include "FreeFlyCamera.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string what;
    // The camera's state when the call was made (see cameraUnderTest).
    size_t bindings;
    size_t keyStates;
    double moveSpeed;
    double mouseSensitivity;
    bool climbActive;
    double targetX;
};

std::vector<Call> calls;

// The tests build the camera in this storage, so that a call made from its
// constructor or destructor can look at the state it has so far.
alignas(FreeFlyCamera) unsigned char cameraStorage[sizeof(FreeFlyCamera)];
bool cameraUnderTest = false;

void record(const std::string& what)
{
    Call call{what, 0, 0, 0.0, 0.0, false, 0.0};
    if (cameraUnderTest) {
        const FreeFlyCamera* camera =
            std::launder(reinterpret_cast<const FreeFlyCamera*>(cameraStorage));
        call.bindings = camera->keyBindings.size();
        call.keyStates = camera->keyStates.size();
        call.moveSpeed = camera->moveSpeed;
        call.mouseSensitivity = camera->mouseSensitivity;
        call.climbActive = camera->climbActive;
        call.targetX = camera->target.x;
    }
    calls.push_back(call);
}

}  // namespace

extern "C" {
SDL_GrabMode __real_SDL_WM_GrabInput(SDL_GrabMode mode);
int __real_SDL_ShowCursor(int toggle);

SDL_GrabMode __wrap_SDL_WM_GrabInput(SDL_GrabMode mode)
{
    if (mode == SDL_GRAB_ON)
        record("SDL_WM_GrabInput(SDL_GRAB_ON)");
    else if (mode == SDL_GRAB_OFF)
        record("SDL_WM_GrabInput(SDL_GRAB_OFF)");
    else if (mode != SDL_GRAB_QUERY)
        record("SDL_WM_GrabInput(" + std::to_string(mode) + ")");
    return __real_SDL_WM_GrabInput(mode);
}

int __wrap_SDL_ShowCursor(int toggle)
{
    if (toggle == SDL_DISABLE)
        record("SDL_ShowCursor(SDL_DISABLE)");
    else if (toggle == SDL_ENABLE)
        record("SDL_ShowCursor(SDL_ENABLE)");
    else if (toggle != SDL_QUERY)
        record("SDL_ShowCursor(" + std::to_string(toggle) + ")");
    return __real_SDL_ShowCursor(toggle);
}
}

namespace {

class CameraCallOrder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        calls.clear();
    }
    void TearDown() override
    {
        destroy();
        SDL_Quit();
    }

    FreeFlyCamera* construct()
    {
        cameraUnderTest = true;
        camera = new (cameraStorage) FreeFlyCamera(Vector3(0.0, 0.0, 2.0));
        return camera;
    }
    void destroy()
    {
        if (!camera)
            return;
        camera->~FreeFlyCamera();
        camera = nullptr;
        cameraUnderTest = false;
    }

    static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (const Call& call : calls)
            result.push_back(call.what);
        return result;
    }

    FreeFlyCamera* camera = nullptr;
};

TEST_F(CameraCallOrder, ConstructorGrabsThenHidesTheCursorLast)
{
    construct();
    const std::vector<std::string> expected{"SDL_WM_GrabInput(SDL_GRAB_ON)",
                                            "SDL_ShowCursor(SDL_DISABLE)"};
    ASSERT_EQ(names(), expected);
    // The grab comes after every other step of the constructor.
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        EXPECT_EQ(call.bindings, 5u);
        EXPECT_EQ(call.keyStates, 5u);
        EXPECT_EQ(call.moveSpeed, 0.01);
        EXPECT_EQ(call.mouseSensitivity, 0.2);
        EXPECT_FALSE(call.climbActive);
        EXPECT_EQ(call.targetX, 1.0);
    }
}

TEST_F(CameraCallOrder, DestructorReleasesTheGrabThenShowsTheCursor)
{
    construct();
    calls.clear();
    destroy();
    const std::vector<std::string> expected{"SDL_WM_GrabInput(SDL_GRAB_OFF)",
                                            "SDL_ShowCursor(SDL_ENABLE)"};
    ASSERT_EQ(names(), expected);
    // The maps are freed only after both calls.
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        EXPECT_EQ(call.bindings, 5u);
        EXPECT_EQ(call.keyStates, 5u);
    }
}

TEST_F(CameraCallOrder, NoOtherOperationTouchesTheGrabOrTheCursor)
{
    construct();
    calls.clear();
    camera->handleKey(keyEvent(SDL_KEYDOWN, SDLK_z));
    camera->handleKey(keyEvent(SDL_KEYUP, SDLK_z));
    camera->handleMouseMotion(motionEvent(5, 5));
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN));
    camera->advance(20);
    camera->setMoveSpeed(0.02);
    camera->setMouseSensitivity(0.1);
    camera->moveTo(Vector3(1.0, 2.0, 3.0));
    camera->updateDirection();
    EXPECT_TRUE(names().empty());
}

}  // namespace
