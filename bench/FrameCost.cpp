/*
 * Times three kinds of frame at each bench pose and prints their medians. The scene is recorded
 * once into a display list; measurePose then places the camera and runs the three frames in turn
 * through timeFrame, which adds wall and CPU samples to a separate Samples for each kind. The
 * medians form a PoseCost for printing, and the first pose's CPU part goes back to the caller.
 */
#include "FrameCost.h"

#include "Clock.h"
#include "DrawFrame.h"
#include "EmptyFrame.h"
#include "Median.h"
#include "Poses.h"
#include "Report.h"
#include "Scene.h"
#include "StartUp.h"

#include <GL/gl.h>
#include <SDL.h>

#include <string>
#include <vector>

namespace {

constexpr int warmUpFrames = 30;
constexpr int timedFrames = 300;
constexpr double immediateToListTarget = 1.3;

struct Samples {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

template <typename Frame>
void timeFrame(Frame frame, Samples& samples)
{
    // The wall clock is read first and last, so the CPU interval lies inside the wall interval.
    const double wallStart = wallMs();
    const double cpuStart = processCpuMs();
    frame();
    // Waits until the drawing is complete; without it the samples could cover little more than
    // queuing the commands.
    glFinish();
    samples.cpuMs.push_back(processCpuMs() - cpuStart);
    samples.wallMs.push_back(wallMs() - wallStart);
}

// The scene's commands, recorded once; the scene does not depend on the
// view, so one list serves every pose.
GLuint compileScene()
{
    const GLuint list = glGenLists(1);
    // GL_COMPILE records the commands without executing them, so nothing is drawn here.
    glNewList(list, GL_COMPILE);
    drawScene();
    glEndList();
    return list;
}

// drawFrame's steps with drawScene replaced by the recorded list, so the
// difference to drawFrame is the cost of sending the scene in immediate mode.
void drawFrameFromList(GLuint scene)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    theCamera->applyView();
    glCallList(scene);
    glFlush();
    SDL_GL_SwapBuffers();
}

struct PoseCost {
    double emptyMs;
    double listMs;
    double immediateMs;
    FrameCpu cpu;
};

PoseCost measurePose(const Pose& pose, GLuint scene)
{
    placeCamera(pose);
    Samples empty, list, immediate;
    for (int frame = 0; frame < warmUpFrames + timedFrames; ++frame) {
        // Frames 0 to 29 are timed like the others but dropped here, so each median rests on the
        // 300 samples of frames 30 to 329.
        if (frame == warmUpFrames)
            empty = list = immediate = Samples();
        timeFrame(drawEmptyFrame, empty);
        timeFrame([scene] { drawFrameFromList(scene); }, list);
        timeFrame(drawFrame, immediate);
    }
    return {median(empty.wallMs), median(list.wallMs), median(immediate.wallMs),
            {median(immediate.cpuMs), median(empty.cpuMs)}};
}

void printPoseCost(const Pose& pose, const PoseCost& cost)
{
    printHeading("  from " + pose.name);
    printFigure("empty frame (clear and swap)", cost.emptyMs, "ms");
    printFigure("scene replayed from a display list", cost.listMs, "ms");
    printFigure("drawFrame, immediate mode", cost.immediateMs, "ms");
    printFigure("empty frame, process CPU time", cost.cpu.emptyFrameMs, "ms");
    printFigure("drawFrame, process CPU time", cost.cpu.drawFrameMs, "ms");
    printTarget("drawFrame / display list", cost.immediateMs / cost.listMs, "x", true,
                immediateToListTarget);
}

}  // namespace

FrameCpu benchFrameCost()
{
    printHeading("Frame cost: 640x480, wall time to glFinish, median of " +
                 std::to_string(timedFrames) + " frames each");
    const GLuint scene = compileScene();
    FrameCpu startPoseCpu{};
    for (const Pose& pose : benchPoses) {
        const PoseCost cost = measurePose(pose, scene);
        printPoseCost(pose, cost);
        // Compares addresses, which works because the loop binds by reference; a copied pose would
        // never match.
        if (&pose == &benchPoses.front())
            startPoseCpu = cost.cpu;
    }
    glDeleteLists(scene, 1);
    return startPoseCpu;
}
