#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>

// One vertex of an immediate-mode batch: its texture coordinate and its
// position in the current modelview frame.
struct TexturedVertex {
    GLdouble s, t;
    GLdouble x, y, z;
};

// Sends the rows as one glBegin(mode) to glEnd() run, each row's texture
// coordinate set just before its vertex. Needs a current OpenGL context.
void drawBatch(GLenum mode, const TexturedVertex* rows, std::size_t count);

template <std::size_t N>
void drawBatch(GLenum mode, const TexturedVertex (&rows)[N])
{
    drawBatch(mode, rows, N);
}

// Pushes the modelview matrix for the life of the object and pops it at the
// end of the scope, so every push of a drawing routine visibly has its pop.
class MatrixScope {
public:
    MatrixScope() { glPushMatrix(); }
    ~MatrixScope() { glPopMatrix(); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;
};

// A GLU quadric owned for the life of the object: made on construction,
// deleted at the end of the scope. When GLU cannot make one (out of memory)
// every call below does nothing, so the routine skips its quadric pieces for
// that call and still draws the rest. Needs a current OpenGL context.
class Quadric {
public:
    Quadric();
    ~Quadric();
    Quadric(const Quadric&) = delete;
    Quadric& operator=(const Quadric&) = delete;

    void drawStyle(GLenum style);
    void texture(GLboolean generate);
    void disk(GLdouble inner, GLdouble outer, GLint slices, GLint loops);
    void partialDisk(GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                     GLdouble startAngle, GLdouble sweepAngle);
    void cylinder(GLdouble base, GLdouble top, GLdouble height, GLint slices,
                  GLint stacks);

private:
    GLUquadric* quadric_;
};
