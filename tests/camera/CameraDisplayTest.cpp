// The camera on a real display: the input grab and the hidden cursor for the
// camera's life, and applyView's look-at matrix. Runs under its own Xvfb on
// SDL's X11 driver, with the program's kind of OpenGL window open (the
// dummy driver of the classic SDL 1.2 does not track the grab at all: its
// SDL_WM_GrabInput query answers "off" whatever was asked).
#include "CameraEvents.h"
#include "FreeFlyCamera.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

class CameraWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TestWindow>();
        ASSERT_TRUE(window->ok()) << window->error();
    }
    void TearDown() override { window.reset(); }

    std::unique_ptr<TestWindow> window;
};

// Whether another X client can grab the pointer now (it cannot while the
// camera's window holds the grab). Returns XGrabPointer's status.
int otherClientGrab()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask,
                                    GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (status == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}

void expectReleased(const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_OFF);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(otherClientGrab(), GrabSuccess);
}

void expectGrabbed(const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_ON);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(otherClientGrab(), AlreadyGrabbed);
}

// The same cases run on each SDL 1.2 runtime; makes sure each run got the
// runtime it asked for: the compatibility layer (versions 1.2.50 and up)
// when it comes in through LD_LIBRARY_PATH, otherwise the library the build
// was made against, which is that layer too where the system has no other.
TEST_F(CameraWindowTest, RunsOnTheIntendedSdlRuntime)
{
    const char* libraryPath = std::getenv("LD_LIBRARY_PATH");
    const bool wantCompat =
        (libraryPath && std::strstr(libraryPath, "sdl12-compat")) || SDL_PATCHLEVEL >= 50;
    const SDL_version* version = SDL_Linked_Version();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->major, 1);
    EXPECT_EQ(version->minor, 2);
    if (wantCompat)
        EXPECT_GE(version->patch, 50) << "not the compatibility layer";
    else
        EXPECT_LT(version->patch, 50) << "not the classic SDL 1.2";
}

TEST_F(CameraWindowTest, GrabsAndHidesTheCursorForItsLifeOnly)
{
    expectReleased("before the camera");
    FreeFlyCamera* camera = new FreeFlyCamera(Vector3(0.0, 0.0, 2.0));
    expectGrabbed("after the constructor");

    camera->handleKey(keyEvent(SDL_KEYDOWN, SDLK_z));
    camera->handleMouseMotion(motionEvent(3, -4));
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP));
    camera->advance(20);
    camera->applyView();
    camera->moveTo(Vector3(1.0, 1.0, 1.0));
    expectGrabbed("after the handlers, advance, applyView and moveTo");

    delete camera;
    expectReleased("after the destructor");
}

TEST_F(CameraWindowTest, ASecondCameraGrabsAgain)
{
    delete new FreeFlyCamera(Vector3());
    expectReleased("after the first camera");
    std::unique_ptr<FreeFlyCamera> second(new FreeFlyCamera(Vector3(1.0, 2.0, 3.0)));
    expectGrabbed("during the second camera");
    second.reset();
    expectReleased("after the second camera");
}

// --- applyView -------------------------------------------------------------

using Matrix = std::array<double, 16>;  // column-major, as OpenGL keeps it

// gluLookAt's transform, computed here: rows side, up and -forward, then
// the translation by -eye.
Matrix lookAt(const double eye[3], const double centre[3], const double upAxis[3])
{
    double f[3] = {centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]};
    const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& c : f)
        c /= fl;
    double s[3] = {f[1] * upAxis[2] - f[2] * upAxis[1], f[2] * upAxis[0] - f[0] * upAxis[2],
                   f[0] * upAxis[1] - f[1] * upAxis[0]};
    const double sl = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (double& c : s)
        c /= sl;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2],
                         s[0] * f[1] - s[1] * f[0]};
    const auto dot = [eye](const double v[3]) { return v[0] * eye[0] + v[1] * eye[1] + v[2] * eye[2]; };
    return Matrix{s[0], u[0], -f[0], 0.0,  //
                  s[1], u[1], -f[1], 0.0,  //
                  s[2], u[2], -f[2], 0.0,  //
                  -dot(s), -dot(u), dot(f), 1.0};
}

Matrix cameraLookAt(const FreeFlyCamera& camera)
{
    const double eye[3] = {camera.position.x, camera.position.y, camera.position.z};
    const double centre[3] = {camera.target.x, camera.target.y, camera.target.z};
    const double upAxis[3] = {0.0, 0.0, 1.0};
    return lookAt(eye, centre, upAxis);
}

Matrix multiply(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return product;
}

const Matrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

Matrix currentMatrix(GLenum which)
{
    Matrix m{};
    glGetDoublev(which, m.data());
    return m;
}

// OpenGL and GLU keep these matrices in single precision.
void expectMatrixNear(const Matrix& actual, const Matrix& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5)
            << "element row " << i % 4 << ", column " << i / 4;
}

TEST_F(CameraWindowTest, InitialCameraLooksAlongPlusXWithZUp)
{
    FreeFlyCamera camera(Vector3(0.0, 0.0, 2.0));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.applyView();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // +X is forward (eye -Z), +Y is left (eye -X), +Z is up (eye +Y); the eye
    // at height 2 becomes the origin.
    const Matrix expected{0, 0, -1, 0,  //
                          -1, 0, 0, 0,  //
                          0, 1, 0, 0,   //
                          0, -2, 0, 1};
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX), expected);
    expectMatrixNear(cameraLookAt(camera), expected);
}

struct PoseCase {
    const char* name;
    Sint16 xrel, yrel;  // at the default sensitivity of 0.2
    Vector3 position;
};

// Names the case in test output (and so in CTest's test names).
void PrintTo(const PoseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CameraApplyView : public CameraWindowTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(CameraApplyView, PutsTheLookAtMatrixOnTheModelview)
{
    const PoseCase& c = GetParam();
    FreeFlyCamera camera(Vector3(0.0, 0.0, 2.0));
    camera.handleMouseMotion(motionEvent(c.xrel, c.yrel));
    camera.moveTo(c.position);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.applyView();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX), cameraLookAt(camera));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraApplyView,
    testing::Values(PoseCase{"Initial", 0, 0, {0, 0, 2}},
                    PoseCase{"Moved", 0, 0, {4, -3, 0.5}},
                    PoseCase{"TurnedLeft30Down20", -150, 100, {1, 2, 3}},
                    PoseCase{"TurnedRight135Up45", 675, -225, {-2, 7, 1}},
                    PoseCase{"LookingUpAtTheClamp", 0, -1000, {0, 0, 2}},
                    PoseCase{"LookingDownAtTheClamp", 300, 1000, {0, 0, 2}}),
    [](const testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(CameraWindowTest, ApplyViewMultipliesTheCurrentMatrix)
{
    FreeFlyCamera camera(Vector3(1.0, -2.0, 3.0));
    camera.handleMouseMotion(motionEvent(-100, 50));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(1.0, 2.0, 3.0);
    glScaled(2.0, 2.0, 2.0);
    const Matrix before = currentMatrix(GL_MODELVIEW_MATRIX);
    camera.applyView();
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX), multiply(before, cameraLookAt(camera)));
}

TEST_F(CameraWindowTest, ApplyViewSelectsNoMatrixMode)
{
    FreeFlyCamera camera(Vector3(0.0, 0.0, 2.0));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    camera.applyView();
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    expectMatrixNear(currentMatrix(GL_PROJECTION_MATRIX), cameraLookAt(camera));
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX), identity);
}

TEST_F(CameraWindowTest, ApplyViewTwiceMultipliesTwice)
{
    FreeFlyCamera camera(Vector3(0.0, 0.0, 2.0));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.applyView();
    camera.applyView();
    const Matrix once = cameraLookAt(camera);
    expectMatrixNear(currentMatrix(GL_MODELVIEW_MATRIX), multiply(once, once));
}

}  // namespace
