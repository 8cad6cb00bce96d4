#pragma once

// Reads an image and writes it to `outputPath` as cursor source text: a C
// array of strings laid out like a three-colour XPM (black "X", white ".",
// transparent " ") padded to a width that is a multiple of 8, followed by the
// hot spot "0,0". Returns 0 when the text was written; -1 when the image
// cannot be read, the output cannot be written or memory runs out, in which
// case no output file is left behind.
int writeCursorSource(const char* imagePath, const char* outputPath);
