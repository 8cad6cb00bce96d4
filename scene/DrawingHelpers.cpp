/*
 * Feeds vertex tables to OpenGL's immediate mode and wraps one GLU quadric, whose draw style and
 * texture setting persist and so must be set before the shapes they affect.
 */
#include "DrawingHelpers.h"

void drawBatch(GLenum mode, const TexturedVertex* rows, std::size_t count)
{
    glBegin(mode);
    for (std::size_t i = 0; i < count; ++i) {
        // glVertex3d takes whatever texture coordinate is current, so setting it afterwards would
        // give each vertex the previous row's.
        glTexCoord2d(rows[i].s, rows[i].t);
        glVertex3d(rows[i].x, rows[i].y, rows[i].z);
    }
    glEnd();
}

Quadric::Quadric() : quadric_(gluNewQuadric()) {}

Quadric::~Quadric()
{
    if (quadric_)
        gluDeleteQuadric(quadric_);
}

void Quadric::drawStyle(GLenum style)
{
    if (quadric_)
        gluQuadricDrawStyle(quadric_, style);
}

void Quadric::texture(GLboolean generate)
{
    if (quadric_)
        gluQuadricTexture(quadric_, generate);
}

void Quadric::disk(GLdouble inner, GLdouble outer, GLint slices, GLint loops)
{
    if (quadric_)
        gluDisk(quadric_, inner, outer, slices, loops);
}

void Quadric::partialDisk(GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                          GLdouble startAngle, GLdouble sweepAngle)
{
    if (quadric_)
        gluPartialDisk(quadric_, inner, outer, slices, loops, startAngle, sweepAngle);
}

void Quadric::cylinder(GLdouble base, GLdouble top, GLdouble height, GLint slices,
                       GLint stacks)
{
    // Runs from z = 0 to z = height in the current frame; top = 0 closes it to a cone.
    if (quadric_)
        gluCylinder(quadric_, base, top, height, slices, stacks);
}
