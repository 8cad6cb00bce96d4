#pragma once

// Writes what the OpenGL viewport shows, upright and opaque, as a BMP file at
// `path`. The picture goes into a new file in the same folder, which is then
// renamed over `path`: a file already there is replaced whole (a link is
// replaced itself, never written through), and a save that fails, halfway
// or before, leaves it as it was and no new file behind. Returns 0 on
// success, -1 when the file cannot be written or the capture cannot be
// made. Needs a current OpenGL context.
int saveScreenshot(const char* path);
