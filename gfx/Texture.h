#pragma once

#include <GL/gl.h>
#include <SDL.h>

// Decodes an image file (any format SDL_image reads, through
// decodeImageFile, which mends SDL_image's four-channel JPEGs and grey PNGs
// with a transparent level) and uploads it as a 2D texture in RGBA bytes,
// bottom row first, so that t = 0 is the picture's bottom edge. With
// useMipmaps the whole mipmap chain is built (any size is accepted) and
// minification is trilinear; otherwise one level, linear.
// Returns the new texture's name, left bound to GL_TEXTURE_2D, or 0 when the
// file cannot be read or decoded (then no name is generated and OpenGL is
// not touched) or when the upload fails (GLU out of memory; without
// mipmaps, a side OpenGL refuses): then the name is deleted again and the
// binding left as it was. Needs a current OpenGL context.
GLuint loadTextureFile(const char* path, bool useMipmaps);

// Returns a new software surface holding the rows of `surface` in reverse
// order, with its size, depth and channel masks; `surface` is unchanged.
// The caller owns the result and frees it with SDL_FreeSurface. Returns
// null when the result cannot be made.
SDL_Surface* flipVertically(SDL_Surface* surface);
