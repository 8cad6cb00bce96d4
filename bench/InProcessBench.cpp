// Frame cost, steady state and memory of the fly-through, measured on the
// program's own functions inside one process: the program's start-up, then
// the three benchmarks in turn, then the program's own way out.
//
// Runs in the directory that holds the textures, under its own X server.

#include "FrameCost.h"
#include "MemoryGrowth.h"
#include "Report.h"
#include "StartUp.h"
#include "SteadyState.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>

int main(int, char**)
{
    if (startUp() != 0)
        return 1;
    const auto glString = [](GLenum name) {
        return std::string(reinterpret_cast<const char*>(glGetString(name)));
    };
    printHeading("OpenGL " + glString(GL_VERSION) + " on " + glString(GL_RENDERER));
    benchSteadyState(benchFrameCost());
    benchMemoryGrowth();
    // releaseAtExit, registered by start-up, deletes the camera and shuts
    // SDL down.
    std::exit(0);
}
