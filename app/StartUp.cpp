/*
 * Takes the program to an open window and a camera, and releases both at exit. Steps run under the
 * watch thread's deadline, named for its message, until endStartUp lifts it; only texture loading
 * is exempt. An SDL failure returns 1.
 */
#include "StartUp.h"

#include "DisplaySystem.h"
#include "GrabMotion.h"
#include "LoadedLibraries.h"
#include "SceneTextures.h"
#include "Watch.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>

FreeFlyCamera* theCamera = nullptr;

namespace {

const Uint32 windowWidth = 640;
const Uint32 windowHeight = 480;
const int colourDepth = 32;
const char* const windowCaption = "SDL GL Application";
const double fieldOfViewDegrees = 70.0;
const double nearPlane = 0.001;
const double farPlane = 1000.0;
const Vector3 cameraStart(0.0, 0.0, 2.0);

int reportFailure(const char* what)
{
    std::fprintf(stderr, "flythrough: %s: %s\n", what, SDL_GetError());
    return 1;
}

void setUpProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The casts matter: 640 / 480 in integers would give 1, not 1.33.
    gluPerspective(fieldOfViewDegrees,
                   static_cast<double>(windowWidth) / static_cast<double>(windowHeight),
                   nearPlane, farPlane);
}

}  // namespace

int startUp()
{
    beginStartUp(startUpBoundMs);
    chooseDisplaySystem();
    startUpStep("starting SDL video");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return reportFailure("cannot start SDL video (is a Wayland or X display reachable?)");
    // Registered once SDL is up, so a failed window still gets SDL_Quit; theCamera is null then,
    // which delete accepts.
    std::atexit(releaseAtExit);
    SDL_WM_SetCaption(windowCaption, nullptr);
    startUpStep("opening the window");
    if (!SDL_SetVideoMode(windowWidth, windowHeight, colourDepth, SDL_OPENGL))
        return reportFailure("cannot open the 640x480 OpenGL window");
    pinLoadedLibraries();
    watchForLostDisplay();

    setUpProjection();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    // Resuming grants a full new bound, not the remainder from before the pause.
    pauseStartUpBound();
    loadSceneTextures();
    resumeStartUpBound();

    startUpStep("centring the pointer");
    centrePointerBeforeGrab();
    startUpStep("grabbing the pointer");
    theCamera = new FreeFlyCamera(cameraStart);
    startUpStep("settling the grab's motion");
    discardMotionBeforeNow();
    endStartUp();
    return 0;
}

void releaseAtExit()
{
    delete theCamera;
    quitProgressed();
    SDL_Quit();
    // Cleared last, so that after a quit signal a hang in SDL_Quit still meets the deadline.
    endQuitGrace();
}
