/*
 * Defines OpenGL and GLU functions under their own names, so that the program's calls arrive here,
 * are recorded and go on to the real library. A CallRecording object switches recording on by
 * pointing the shared state at its list; without one the calls are only forwarded. Each record
 * takes the GL state before the call and the matrix stack depth after it. Vertices are gathered
 * into the batch or GLU piece under way, together with their position in the scene. The state is
 * global and unguarded, so drawing and recording belong on one thread.
 */
#include "GlRecorder.h"

#include <GL/glu.h>
#include <dlfcn.h>

namespace {

// Null while nothing is recorded. The list belongs to the CallRecording object.
std::vector<RecordedCall>* recording = nullptr;
bool quadricsFail = false;
// GLU drawing calls under way: gluDisk itself calls gluPartialDisk, and the
// GL calls inside belong to the outermost one.
int insideGlu = 0;
// The call collecting vertices (a batch until its glEnd, or a GLU piece), and
// the modelview matrix they are sent under.
RecordedCall* batch = nullptr;
// Column by column, as glGetDoublev delivers it.
std::array<double, 16> batchMatrix{};
// The texture coordinate waiting for its vertex.
RecordedVertex pending;

// The first parameter only supplies the function type. RTLD_NEXT skips the definition in this
// program, which would otherwise find and call itself for ever. Callers keep the result in a
// static, so the lookup is done once for each function.
template <typename Function>
Function next(Function, const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::array<double, 16> currentModelview()
{
    std::array<double, 16> matrix{};
    glGetDoublev(GL_MODELVIEW_MATRIX, matrix.data());
    return matrix;
}

// Starts a call record with the state before the call. Only outside
// glBegin/glEnd, where glGet is allowed.
RecordedCall* startRecord(const char* name, std::vector<double> args)
{
    // Null tells the callers that there is nothing to fill in; they still forward the call.
    if (!recording || insideGlu > 0)
        return nullptr;
    // Since this is the state before the call, the record of a bind holds the texture bound until
    // then, while that of a draw holds the one it is drawn with.
    RecordedCall call;
    call.name = name;
    call.args = std::move(args);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    call.boundTexture = static_cast<GLuint>(bound);
    call.modelview = currentModelview();
    glGetFloatv(GL_CURRENT_COLOR, call.colour.data());
    call.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    glGetIntegerv(GL_BLEND_SRC, &call.blendSource);
    glGetIntegerv(GL_BLEND_DST, &call.blendDestination);
    recording->push_back(std::move(call));
    // The pointer lasts only until the list grows again, so a record must be finished before the
    // next one is started.
    return &recording->back();
}

// Runs after the real call: a glPushMatrix made at depth 1 is recorded with depth 2.
void finish(RecordedCall* call)
{
    if (call)
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &call->stackDepth);
}

// A state-changing call: recorded, forwarded, its stack depth noted.
template <typename Function, typename... Args>
void recordAndForward(Function real, const char* name, Args... args)
{
    RecordedCall* call = startRecord(name, {static_cast<double>(args)...});
    real(args...);
    finish(call);
}

// A GLU drawing call: recorded as one call holding all the vertices that GLU
// sends for it.
template <typename Function, typename... Args>
void recordQuadric(Function real, const char* name, GLUquadric* quadric, Args... args)
{
    // The quadric pointer is left out of the arguments, as it differs from run to run.
    RecordedCall* call = startRecord(name, {static_cast<double>(args)...});
    // When gluDisk calls gluPartialDisk, the inner call gets no record and leaves batch alone, so
    // its vertices still go to the gluDisk record. Each level puts back what it found, and the
    // outermost one ends the collecting.
    RecordedCall* outer = batch;
    if (call)
        batch = call;
    ++insideGlu;
    real(quadric, args...);
    --insideGlu;
    batch = outer;
    finish(call);
}

// The flag is cleared but s and t stay: a vertex sent without a new coordinate is recorded with
// the old values and texCoordSet false.
void vertex(double x, double y, double z)
{
    if (batch) {
        RecordedVertex v = pending;
        v.local = {x, y, z};
        v.scene = transform(batchMatrix, v.local);
        batch->vertices.push_back(v);
    }
    pending.texCoordSet = false;
}

void texCoord(double s, double t)
{
    pending.s = s;
    pending.t = t;
    pending.texCoordSet = true;
}

}  // namespace

// Only one recording can be active. A second object would take over the pointer, and the end of
// either would stop recording for both.
CallRecording::CallRecording()
{
    recording = &calls_;
}

CallRecording::~CallRecording()
{
    recording = nullptr;
}

// Stays in force until it is set back, also beyond the end of a recording.
void setQuadricsFail(bool fail)
{
    quadricsFail = fail;
}

// The translation sits in elements 12 to 14: with m[12] at 2 and the rest as in the identity, (1,
// 0, 0) becomes (3, 0, 0). The bottom row is ignored, which is right for moves, turns and
// scalings.
Point3 transform(const std::array<double, 16>& m, const Point3& p)
{
    Point3 out{};
    for (int row = 0; row < 3; ++row)
        out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
    return out;
}

// The entry points keep the C linkage and signatures of their declarations
// in GL/gl.h and GL/glu.h.

void GLAPIENTRY glBegin(GLenum mode)
{
    static const auto real = next(&glBegin, "glBegin");
    if (recording) {
        // The matrix cannot change before glEnd, and cannot be read after
        // glBegin: take it now.
        batchMatrix = currentModelview();
        // Inside a GLU piece the batch stays that of the piece, which may send several glBegin
        // blocks; only the matrix is taken anew.
        if (insideGlu == 0)
            batch = startRecord("glBegin", {static_cast<double>(mode)});
    }
    real(mode);
}

void GLAPIENTRY glEnd()
{
    static const auto real = next(&glEnd, "glEnd");
    // Comes first because finish reads GL state, which is not allowed before glEnd has run.
    real();
    if (insideGlu == 0) {
        finish(batch);
        batch = nullptr;
    }
}

void GLAPIENTRY glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = next(&glVertex3d, "glVertex3d");
    vertex(x, y, z);
    real(x, y, z);
}

void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = next(&glVertex3f, "glVertex3f");
    // Floats widen to double without change, so 0.1f is recorded as about 0.1000000015.
    vertex(x, y, z);
    real(x, y, z);
}

void GLAPIENTRY glTexCoord2d(GLdouble s, GLdouble t)
{
    static const auto real = next(&glTexCoord2d, "glTexCoord2d");
    texCoord(s, t);
    real(s, t);
}

void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t)
{
    static const auto real = next(&glTexCoord2f, "glTexCoord2f");
    texCoord(s, t);
    real(s, t);
}

void GLAPIENTRY glBindTexture(GLenum target, GLuint texture)
{
    static const auto real = next(&glBindTexture, "glBindTexture");
    recordAndForward(real, "glBindTexture", target, texture);
}

void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = next(&glTranslated, "glTranslated");
    recordAndForward(real, "glTranslated", x, y, z);
}

void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = next(&glTranslatef, "glTranslatef");
    // Recorded under its own name: the float and double forms count as different calls in a
    // comparison.
    recordAndForward(real, "glTranslatef", x, y, z);
}

void GLAPIENTRY glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = next(&glScaled, "glScaled");
    recordAndForward(real, "glScaled", x, y, z);
}

void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = next(&glScalef, "glScalef");
    recordAndForward(real, "glScalef", x, y, z);
}

void GLAPIENTRY glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = next(&glRotated, "glRotated");
    recordAndForward(real, "glRotated", angle, x, y, z);
}

void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = next(&glRotatef, "glRotatef");
    recordAndForward(real, "glRotatef", angle, x, y, z);
}

void GLAPIENTRY glPushMatrix()
{
    static const auto real = next(&glPushMatrix, "glPushMatrix");
    recordAndForward(real, "glPushMatrix");
}

void GLAPIENTRY glPopMatrix()
{
    static const auto real = next(&glPopMatrix, "glPopMatrix");
    recordAndForward(real, "glPopMatrix");
}

void GLAPIENTRY glLoadIdentity()
{
    static const auto real = next(&glLoadIdentity, "glLoadIdentity");
    recordAndForward(real, "glLoadIdentity");
}

void GLAPIENTRY glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    static const auto real = next(&glColor4ub, "glColor4ub");
    // The arguments are kept as bytes from 0 to 255, while the colour state in a record runs from
    // 0 to 1: 128 here appears as about 0.502 in the next record.
    recordAndForward(real, "glColor4ub", r, g, b, a);
}

void GLAPIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    static const auto real = next(&glColor4f, "glColor4f");
    recordAndForward(real, "glColor4f", r, g, b, a);
}

void GLAPIENTRY glEnable(GLenum capability)
{
    static const auto real = next(&glEnable, "glEnable");
    recordAndForward(real, "glEnable", capability);
}

void GLAPIENTRY glDisable(GLenum capability)
{
    static const auto real = next(&glDisable, "glDisable");
    recordAndForward(real, "glDisable", capability);
}

void GLAPIENTRY glBlendFunc(GLenum source, GLenum destination)
{
    static const auto real = next(&glBlendFunc, "glBlendFunc");
    recordAndForward(real, "glBlendFunc", source, destination);
}

GLUquadric* GLAPIENTRY gluNewQuadric()
{
    static const auto real = next(&gluNewQuadric, "gluNewQuadric");
    RecordedCall* call = startRecord("gluNewQuadric", {});
    // A forced failure is still recorded, but the real function is not called, so there is no
    // quadric to free.
    GLUquadric* quadric = quadricsFail ? nullptr : real();
    finish(call);
    return quadric;
}

void GLAPIENTRY gluDeleteQuadric(GLUquadric* quadric)
{
    static const auto real = next(&gluDeleteQuadric, "gluDeleteQuadric");
    RecordedCall* call = startRecord("gluDeleteQuadric", {});
    real(quadric);
    finish(call);
}

void GLAPIENTRY gluQuadricDrawStyle(GLUquadric* quadric, GLenum style)
{
    static const auto real = next(&gluQuadricDrawStyle, "gluQuadricDrawStyle");
    RecordedCall* call = startRecord("gluQuadricDrawStyle", {static_cast<double>(style)});
    real(quadric, style);
    finish(call);
}

void GLAPIENTRY gluQuadricTexture(GLUquadric* quadric, GLboolean texture)
{
    static const auto real = next(&gluQuadricTexture, "gluQuadricTexture");
    RecordedCall* call = startRecord("gluQuadricTexture", {static_cast<double>(texture)});
    real(quadric, texture);
    finish(call);
}

void GLAPIENTRY gluDisk(GLUquadric* quadric, GLdouble inner, GLdouble outer, GLint slices,
                        GLint loops)
{
    static const auto real = next(&gluDisk, "gluDisk");
    recordQuadric(real, "gluDisk", quadric, inner, outer, slices, loops);
}

void GLAPIENTRY gluPartialDisk(GLUquadric* quadric, GLdouble inner, GLdouble outer,
                               GLint slices, GLint loops, GLdouble start, GLdouble sweep)
{
    static const auto real = next(&gluPartialDisk, "gluPartialDisk");
    recordQuadric(real, "gluPartialDisk", quadric, inner, outer, slices, loops, start,
                  sweep);
}

void GLAPIENTRY gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height,
                            GLint slices, GLint stacks)
{
    static const auto real = next(&gluCylinder, "gluCylinder");
    recordQuadric(real, "gluCylinder", quadric, base, top, height, slices, stacks);
}
