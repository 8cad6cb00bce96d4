// The axes gizmo on real Mesa OpenGL under Xvfb.

#include "Axes.h"
#include "PictureFile.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace {

constexpr int windowSide = 160;
constexpr int pixelsPerUnit = 20;
constexpr int originX = 80;  // window pixels from the left
constexpr int originY = 80;  // window pixels from the bottom

// One pixel per unit of the projection, origin at the bottom left. The
// modelview puts the frame's origin on a pixel corner, 20 pixels to the
// unit, and turns Z to point left (and into depth), so each width-2 axis
// covers two whole rows or columns of pixels along its length.
void setUpAxesView()
{
    glViewport(0, 0, windowSide, windowSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowSide, 0, windowSide, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    const GLdouble frame[16] = {
        pixelsPerUnit,  0,       0,             0,  // X to the right
        0,              pixelsPerUnit, 0,       0,  // Y up
        -pixelsPerUnit, 0,       pixelsPerUnit, 0,  // Z to the left
        originX,        originY, 0,             1,
    };
    glLoadMatrixd(frame);
}

// Window pixels from the bottom left, `right` and `top` excluded.
struct Box {
    int left, bottom, right, top;
};

// What the axes at `scale` must look like over black: each a 2-pixel-wide
// band of its colour from the origin, `scale` units long, drawn X, Y, Z.
Picture expectedAxes(double scale)
{
    const int length = static_cast<int>(scale * pixelsPerUnit);
    const struct {
        Rgba colour;
        Box box;
    } bands[] = {
        {{255, 0, 0, 255}, {originX, originY - 1, originX + length, originY + 1}},
        {{0, 255, 0, 255}, {originX - 1, originY, originX + 1, originY + length}},
        {{0, 0, 255, 255}, {originX - length, originY - 1, originX, originY + 1}},
    };
    Picture picture;
    picture.width = picture.height = windowSide;
    picture.rgba.assign(static_cast<size_t>(windowSide) * windowSide * 4, 0);
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    for (const auto& band : bands) {
        for (int y = band.box.bottom; y < band.box.top; ++y) {
            for (int x = band.box.left; x < band.box.right; ++x) {
                uint8_t* p = &picture.rgba[((windowSide - 1 - y) * windowSide + x) * 4];
                p[0] = band.colour.r;
                p[1] = band.colour.g;
                p[2] = band.colour.b;
            }
        }
    }
    return picture;
}

// The state a caller may have set that drawAxes changes inside.
struct CallerState {
    std::array<GLfloat, 4> colour;
    GLboolean blend, lighting, texture2d, lineSmooth;
    GLint blendSource, blendDestination;
    GLfloat lineWidth;
    std::array<GLfloat, 16> modelview;
    GLint matrixMode, modelviewDepth, attribDepth;

    static CallerState read()
    {
        CallerState s{};
        glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
        s.blend = glIsEnabled(GL_BLEND);
        s.lighting = glIsEnabled(GL_LIGHTING);
        s.texture2d = glIsEnabled(GL_TEXTURE_2D);
        s.lineSmooth = glIsEnabled(GL_LINE_SMOOTH);
        glGetIntegerv(GL_BLEND_SRC, &s.blendSource);
        glGetIntegerv(GL_BLEND_DST, &s.blendDestination);
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
        glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribDepth);
        return s;
    }
};

void expectSameState(const CallerState& before, const CallerState& after)
{
    EXPECT_EQ(after.colour, before.colour);
    EXPECT_EQ(after.blend, before.blend);
    EXPECT_EQ(after.lighting, before.lighting);
    EXPECT_EQ(after.texture2d, before.texture2d);
    EXPECT_EQ(after.lineSmooth, before.lineSmooth);
    EXPECT_EQ(after.blendSource, before.blendSource);
    EXPECT_EQ(after.blendDestination, before.blendDestination);
    EXPECT_EQ(after.lineWidth, before.lineWidth);
    EXPECT_EQ(after.modelview, before.modelview);
    EXPECT_EQ(after.matrixMode, before.matrixMode);
    EXPECT_EQ(after.modelviewDepth, before.modelviewDepth);
    EXPECT_EQ(after.attribDepth, before.attribDepth);
}

class AxesGizmo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.ok()) << window.error(); }

    TestWindow window{windowSide, windowSide};
};

TEST_F(AxesGizmo, DrawsEachAxisInItsColourAndAtItsLength)
{
    for (double scale : {1.0, 2.5}) {
        std::ostringstream label;
        label << scale;
        SCOPED_TRACE("scale " + label.str());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        setUpAxesView();
        // Lit, textured and grey, the lines would not come out in their colours
        // unless drawAxes switches these off for itself.
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        glColor3ub(90, 90, 90);

        drawAxes(scale);

        const Picture actual = readFramebuffer();
        EXPECT_TRUE(picturesMatch(actual, expectedAxes(scale), 8,
                                  "axes-at-scale-" + label.str() + ".bmp"));
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
    }
}

TEST_F(AxesGizmo, LeavesTheCallersStateAsItWas)
{
    // Both sides of everything drawAxes sets: the defaults, and a caller
    // that has set each of them otherwise.
    const struct {
        const char* name;
        void (*set)();
    } callers[] = {
        {"defaults", [] {}},
        {"changed",
         [] {
             glColor4f(0.25f, 0.5f, 0.75f, 0.5f);
             glEnable(GL_BLEND);
             glBlendFunc(GL_DST_COLOR, GL_ONE);
             glEnable(GL_LIGHTING);
             glEnable(GL_TEXTURE_2D);
             glEnable(GL_LINE_SMOOTH);
             glLineWidth(3.0f);
             glTranslatef(1.0f, -2.0f, 0.5f);
             glRotatef(30.0f, 0.0f, 0.0f, 1.0f);
         }},
    };
    for (const auto& caller : callers) {
        SCOPED_TRACE(caller.name);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushMatrix();
        caller.set();
        const CallerState before = CallerState::read();

        drawAxes(2.5);

        expectSameState(before, CallerState::read());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glPopMatrix();
        glPopAttrib();
    }
}

}  // namespace
