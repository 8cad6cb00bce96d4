#include "DrawFrame.h"

#include "Scene.h"
#include "StartUp.h"

#include <GL/gl.h>

void drawFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    theCamera->applyView();
    drawScene();
    glFlush();
    SDL_GL_SwapBuffers();
}
