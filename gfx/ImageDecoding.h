#pragma once

#include "OwnedSurface.h"

// Decodes an image file with SDL_image (any format it reads, chosen as
// IMG_Load chooses) into a surface whose format record describes its
// pixels. SDL_image 1.2 hands two kinds of picture over misdescribed; they
// come back as 32-bit RGBA surfaces (PixelLayout.h) rebuilt from what
// SDL_image really put in the pixels:
// - a JPEG of four channels (CMYK or YCCK): SDL_image gives libjpeg's
//   inverted ink bytes under ARGB masks, so that red, green and blue read
//   as the yellow, magenta and cyan ink, and alpha as the black;
// - a grey PNG with a transparent grey level (tRNS): SDL_image gives
//   libpng's grey and alpha byte pairs as a 16-bit surface without alpha,
//   whose masks read them as colours, other ones on each SDL runtime.
// A PNG that ends before its image data, or a chunk before it that runs
// past the end of the file (a cut or broken file), is not decoded:
// SDL_image would read past its end for ever. Returns null when the file
// cannot be opened or decoded, when it declares a picture of no pixels (a
// width or a height of 0), or when the RGBA surface cannot be made. The
// caller owns the result. Needs no SDL_Init.
OwnedSurface decodeImageFile(const char* path);
