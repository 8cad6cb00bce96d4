#pragma once

#include <string>

// Writers for the two picture formats the program reads. Pixels are given
// top row first, rows packed with no padding, one byte per channel.
// On failure no file is left behind under `path` (a partly written one is
// removed), so a failed build step cannot leave a truncated picture that
// SDL_image would later half-decode.

// Writes a baseline RGB JPEG of width x height pixels (3 bytes a pixel) at
// the given quality (1 to 100). Returns false when the file cannot be
// created or written or libjpeg reports an error. The caller keeps `rgb`.
bool writeJpeg(const std::string& path, int width, int height,
               const unsigned char* rgb, int quality);

// Writes an 8-bit PNG of width x height pixels with `channels` 3 (RGB) or
// 4 (RGBA, straight alpha). Returns false for any other channel count, when
// the file cannot be created or written, or when libpng reports an error.
// No time chunk is written, so equal pixels give equal bytes. The caller
// keeps `pixels`.
bool writePng(const std::string& path, int width, int height, int channels,
              const unsigned char* pixels);
