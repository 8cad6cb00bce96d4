/*
 * Opens an SDL window with an OpenGL context, copies what was drawn there into memory and saves
 * such copies as BMP. A TestWindow has to be alive and ok() while readFramebuffer runs, since that
 * reads from the current context; a Picture, once read, no longer depends on it.
 */
#include "TestWindow.h"

#include "PixelLayout.h"

#include <GL/gl.h>

#include <algorithm>

TestWindow::TestWindow(int width, int height, int alphaBits)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL_Init: ") + SDL_GetError();
        return;
    }
    // SDL applies this attribute when it creates the context, so it has to be set before
    // SDL_SetVideoMode.
    if (alphaBits > 0)
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alphaBits);
    screen_ = SDL_SetVideoMode(width, height, 32, SDL_OPENGL);
    if (!screen_) {
        error_ = std::string("SDL_SetVideoMode: ") + SDL_GetError();
        // The destructor skips SDL_Quit when there is no screen, so a failed start shuts SDL down
        // here, after the error text was copied.
        SDL_Quit();
    }
}

TestWindow::~TestWindow()
{
    if (screen_)
        SDL_Quit();
}

Rgba Picture::at(int x, int y) const
{
    // At width 640, pixel (2, 1) starts at byte (640 + 2) * 4 = 2568.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Picture readFramebuffer()
{
    // The viewport sets the area that is read, so a test that narrows it gets a smaller picture.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    Picture picture;
    picture.width = viewport[2];
    picture.height = viewport[3];
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * picture.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport[0], viewport[1], picture.width, picture.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    // OpenGL hands the bottom row over first.
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(&bottomUp[(picture.height - 1 - row) * rowBytes], rowBytes,
                    &picture.rgba[row * rowBytes]);
    return picture;
}

bool savePicture(const Picture& picture, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, rgbaRedMask, rgbaGreenMask, rgbaBlueMask, 0);
    if (!surface)
        return false;
    const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
