#include "BoundTexture.h"

#include <GL/gl.h>

namespace {

GLint levelZero(GLenum parameter)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
    return value;
}

}  // namespace

Picture boundLevelZero()
{
    Picture texels;
    texels.width = levelZero(GL_TEXTURE_WIDTH);
    texels.height = levelZero(GL_TEXTURE_HEIGHT);
    texels.rgba.resize(static_cast<size_t>(texels.width) * texels.height * 4);
    // Rows of 4-byte texels are whole words: the default pack alignment of 4 adds nothing.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.rgba.data());
    return texels;
}
