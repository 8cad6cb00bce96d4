#pragma once

// Writes what the OpenGL viewport shows, upright and opaque, as a BMP file at
// `path` (replacing any file of that name). Returns 0 on success, -1 when the
// file cannot be written or the capture cannot be made. Needs a current
// OpenGL context.
int saveScreenshot(const char* path);
