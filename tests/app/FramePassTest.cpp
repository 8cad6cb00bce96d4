// One pass of the frame loop and one frame, on the real camera (recording
// its calls) in a real window under Xvfb.

#include "DrawFrame.h"
#include "EventDispatch.h"
#include "FrameLoop.h"
#include "PictureFile.h"
#include "RecordingCamera.h"
#include "ScratchDirectory.h"
#include "StartUp.h"
#include "TestWindow.h"
#include "XSession.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Matrix = std::array<GLdouble, 16>;

class FramePass : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.ok()) << window.error();
        camera = new RecordingCamera;
        theCamera = camera;
    }
    void TearDown() override
    {
        delete camera;
        theCamera = nullptr;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // High above the scene and looking up: nothing of it is in view, and
    // each frame is its clear colour alone.
    void lookAtNothing()
    {
        camera->pitch = 89;
        camera->updateDirection();
        camera->moveTo(Vector3(0, 0, 900));
    }

    TestWindow window;
    RecordingCamera* camera = nullptr;
};

// True when `wanted` occurs in `calls` in that order, other calls (events
// the window itself queued) allowed in between.
bool inOrder(const Calls& calls, const Calls& wanted)
{
    auto next = calls.begin();
    for (const std::string& call : wanted) {
        next = std::find(next, calls.end(), call);
        if (next == calls.end())
            return false;
        ++next;
    }
    return true;
}

TEST_F(FramePass, DispatchesEveryQueuedEventInOrderThenAdvancesOnce)
{
    SDL_Event queued[] = {keyEvent(SDL_KEYDOWN, SDLK_z), motionEvent(3, -7),
                          buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP),
                          motionEvent(-11, 13), keyEvent(SDL_KEYUP, SDLK_z)};
    for (SDL_Event& event : queued)
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    // A second ago, and across the counter's wrap-around if SDL started
    // less than a second ago: the elapsed time comes out right either way.
    const Uint32 stampBefore = SDL_GetTicks() - 1000;
    Uint32 stamp = stampBefore;

    runFramePass(stamp);

    ASSERT_FALSE(camera->calls.empty());
    EXPECT_TRUE(inOrder(camera->calls, {"key down 122", "motion 3 -7", "button down 4",
                                        "motion -11 13", "key up 122"}))
        << ::testing::PrintToString(camera->calls);
    const std::string advance = "advance " + std::to_string(stamp - stampBefore);
    EXPECT_EQ(camera->calls.back(), advance) << ::testing::PrintToString(camera->calls);
    EXPECT_EQ(std::count_if(camera->calls.begin(), camera->calls.end(),
                            [](const std::string& c) { return c.rfind("advance", 0) == 0; }),
              1);
    EXPECT_GE(stamp - stampBefore, 1000u);
    // z went up before the advance: the eye stays put.
    EXPECT_EQ(camera->position.x, 0.0);
    EXPECT_EQ(camera->position.y, 0.0);
}

Matrix currentMatrix(GLenum which)
{
    Matrix m;
    glGetDoublev(which, m.data());
    return m;
}

// The look-at transform worked out here from its definition, column-major.
Matrix lookAt(const Vector3& eye, const Vector3& centre, const Vector3& up)
{
    Vector3 f(eye, centre);
    f.normalize();
    Vector3 s = f.cross(up);
    s.normalize();
    const Vector3 u = s.cross(f);
    const auto dot = [](const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    return {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0,
            -dot(s, eye), -dot(u, eye), dot(f, eye), 1};
}

void expectMatrixNear(const Matrix& actual, const Matrix& expected)
{
    for (size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "element " << i;
}

TEST_F(FramePass, DrawFrameDrawsInTheCameraViewOnAFreshModelview)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 100);
    const Matrix projection = currentMatrix(GL_PROJECTION_MATRIX);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(5, 6, 7);  // left over from elsewhere: drawFrame starts afresh
    glMatrixMode(GL_PROJECTION);
    camera->yaw = 30;
    camera->pitch = 10;
    camera->updateDirection();
    camera->moveTo(Vector3(1, 2, 3));

    drawFrame();
    drawFrame();

    GLint mode = 0, depth = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(depth, 1);
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX),
                     lookAt(camera->position, camera->target, Vector3(0, 0, 1)));
    expectMatrixNear(currentMatrix(GL_PROJECTION_MATRIX), projection);
}

TEST_F(FramePass, DrawFramePresentsAFrameClearedToBlack)
{
    SDL_WM_SetCaption("frame pass test", nullptr);
    const XSession screen;
    ASSERT_TRUE(screen.ok());
    lookAtNothing();
    // Red in both buffers: only a cleared frame that was swapped in is black.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);

    drawFrame();

    const XSession::WindowId window = screen.findWindowNamed("frame pass test");
    ASSERT_NE(window, 0u);
    const Picture shown = screen.contents(window);
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 480);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Rgba pixel = shown.at(x, y);
            ASSERT_EQ(pixel.r + pixel.g + pixel.b, 0) << "first lit pixel (" << x << ", " << y << ")";
        }
}

// The key p saves the frame its pass draws, as the window then shows it:
// in the very first pass too, when the buffer the frame is drawn in has
// held nothing yet (black), and in a later pass, when it held the frame
// before (the view before the input of this pass).
TEST_F(FramePass, KeyDownOfPSavesTheFrameOfItsPassAsTheWindowShowsIt)
{
    const ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    SDL_WM_SetCaption("frame pass test", nullptr);
    const XSession screen;
    ASSERT_TRUE(screen.ok());
    lookAtNothing();
    struct Pass {
        const char* name;
        GLclampf red, green, blue;
    };
    Uint32 stamp = SDL_GetTicks();
    for (const Pass pass : {Pass{"first", 1, 0, 0}, Pass{"second", 0, 0, 1}}) {
        SCOPED_TRACE(std::string(pass.name) + " pass");
        glClearColor(pass.red, pass.green, pass.blue, 1);
        SDL_Event p = keyEvent(SDL_KEYDOWN, SDLK_p);
        ASSERT_EQ(SDL_PushEvent(&p), 0);

        runFramePass(stamp);

        const Picture saved = readPictureFile(screenshotFile);
        ASSERT_EQ(saved.width, 640);
        EXPECT_EQ(saved.at(320, 240).r, pass.red * 255);
        EXPECT_EQ(saved.at(320, 240).b, pass.blue * 255);
        const XSession::WindowId window = screen.findWindowNamed("frame pass test");
        ASSERT_NE(window, 0u);
        // Kept beside the scratch folder, which goes with the test.
        EXPECT_TRUE(picturesMatch(saved, screen.contents(window), 0,
                                  std::string("../shown-frame-actual-") + pass.name + ".bmp"));
    }
    glClearColor(0, 0, 0, 0);
    EXPECT_EQ(std::count(camera->calls.begin(), camera->calls.end(), "key down 112"), 0);
}

}  // namespace
