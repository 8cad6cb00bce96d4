/*
 * Draws one frame through a single shared path, with or without a screenshot.
 */
#include "DrawFrame.h"

#include "Scene.h"
#include "Screenshot.h"
#include "StartUp.h"

#include <GL/gl.h>

namespace {

void drawAndShow(const char* screenshotPath)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // setUpProjection leaves the projection matrix selected; resetting that one would lose the
    // perspective.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    theCamera->applyView();
    drawScene();
    glFlush();
    if (screenshotPath)
        saveScreenshot(screenshotPath);
    SDL_GL_SwapBuffers();
}

}  // namespace

void drawFrame()
{
    drawAndShow(nullptr);
}

void drawFrameAndSave(const char* screenshotPath)
{
    drawAndShow(screenshotPath);
}
