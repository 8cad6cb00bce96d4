#include "Axes.h"

#include <GL/gl.h>

namespace {

struct AxisLine {
    GLubyte red, green, blue;
    GLint toX, toY, toZ;
};

// Each axis runs from the origin to the unit point on it.
constexpr AxisLine axisLines[] = {
    {255, 0, 0, 1, 0, 0},
    {0, 255, 0, 0, 1, 0},
    {0, 0, 255, 0, 0, 1},
};

}  // namespace

void drawAxes(double scale)
{
    // The attribute pop restores the enables, the line width, the blend
    // function and the current colour; the matrix pop undoes the scale.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();

    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glScaled(scale, scale, scale);

    glBegin(GL_LINES);
    for (const AxisLine& line : axisLines) {
        glColor3ub(line.red, line.green, line.blue);
        glVertex3i(0, 0, 0);
        glVertex3i(line.toX, line.toY, line.toZ);
    }
    glEnd();

    glPopMatrix();
    glPopAttrib();
}
