/*
 * Presents a blank frame by clearing the back buffer before swapping it.
 */
#include "EmptyFrame.h"

#include <GL/gl.h>
#include <SDL.h>

void drawEmptyFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapBuffers();
}
