// The other side of the start-up benchmark: a program that opens the same
// window as the fly-through (same caption, 640 by 480, 32 bits, SDL_OPENGL
// alone, default attributes), presents one frame and waits to be told to
// quit. It ends on SDL_QUIT, which SDL raises on SIGTERM.

#include "EmptyFrame.h"

#include <GL/gl.h>
#include <SDL.h>

int main(int, char**)
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_WM_SetCaption("SDL GL Application", nullptr);
    SDL_SetVideoMode(640, 480, 32, SDL_OPENGL);
    // Not black: the watcher takes the first non-black pixel for the first
    // presented frame, and clearing to grey costs what clearing to black does.
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    drawEmptyFrame();
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_Quit();
    return 0;
}
