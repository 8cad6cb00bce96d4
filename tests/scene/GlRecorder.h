#pragma once

// A recording layer for the geometry tests. GlRecorder.cpp defines the
// OpenGL and GLU entry points that the scene calls (and that GLU's quadrics
// call in turn); each records the call and forwards it to the real library
// function found with dlsym(RTLD_NEXT), so the real Mesa context keeps the
// real state and every recorded vertex can be mapped to scene coordinates
// through the modelview matrix of the moment. The test executable must
// export these symbols (ENABLE_EXPORTS) so that libGLU reaches them too.

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

using Point3 = std::array<double, 3>;

struct RecordedVertex {
    double s = 0, t = 0;  // the texture coordinate current at the vertex
    bool texCoordSet = false;  // set since the vertex before it
    Point3 local{};  // as sent
    Point3 scene{};  // through the modelview matrix: scene coordinates when
                     // the recording started from the identity
};

struct RecordedCall {
    std::string name;          // "glTranslated", "glBegin", "gluCylinder", ...
    std::vector<double> args;  // the numeric arguments as passed
    // glBegin: the batch up to its glEnd. GLU disks and cylinders: every
    // vertex they sent. Empty for other calls.
    std::vector<RecordedVertex> vertices;
    // OpenGL state read just before the call.
    GLuint boundTexture = 0;
    std::array<double, 16> modelview{};  // column-major
    std::array<float, 4> colour{};
    bool blend = false;
    GLint blendSource = 0, blendDestination = 0;
    GLint stackDepth = 0;  // modelview stack depth after the call
};

// Records every call of the layer made during its life (one at a time).
class CallRecording {
public:
    CallRecording();
    ~CallRecording();
    CallRecording(const CallRecording&) = delete;
    CallRecording& operator=(const CallRecording&) = delete;

    const std::vector<RecordedCall>& calls() const { return calls_; }

private:
    std::vector<RecordedCall> calls_;
};

// While on, gluNewQuadric returns null without asking GLU, as it does when
// memory runs out.
void setQuadricsFail(bool fail);

// The point through a column-major 4x4 matrix.
Point3 transform(const std::array<double, 16>& matrix, const Point3& point);
