#pragma once

// Reads an image (any format SDL_image reads, through decodeImageFile, as
// loadTextureFile does) and writes it to `outputPath` as cursor source
// text: a C array of strings laid out like a three-colour XPM (black "X",
// white ".", transparent " ") padded with spaces to a width that is a
// multiple of 8, followed by the hot spot "0,0", which createCursorFromXpm
// reads back. A pixel with alpha below 128 is transparent; an opaque one is
// white when any colour component is 128 or more, black otherwise. The
// array is named after `imagePath` up to its first "." (directory parts
// stay in the name, so pass a path that makes a C name, such as
// "arrow.png").
//
// The text goes into a new file beside `outputPath`, renamed over it once
// whole (FileReplacement): a file already there is replaced whole (a link
// is replaced itself, never written through), and a write that fails
// leaves it as it was and no new file behind. A device or a pipe at
// `outputPath` (/dev/stdout) is written into as it is.
//
// Returns 0 when the text was written. Returns -1 when the image cannot be
// read or copied (then the output is not opened, so nothing is created or
// replaced), when the output cannot be made, or when writing it fails.
// Needs no OpenGL context and no SDL_Init.
int writeCursorSource(const char* imagePath, const char* outputPath);
