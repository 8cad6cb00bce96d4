#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture file decoded by SDL_image, the decoder the program itself uses,
// with its pixels copied out as RGBA bytes, top row first.
struct DecodedPicture {
    bool loaded = false;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;   // as decoded, before the copy: 3 for RGB, 4 for RGBA
    bool hasAlpha = false;   // the decoded format carries an alpha channel
    std::vector<uint8_t> rgba;

    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes `path`; `loaded` is false when SDL_image cannot read it.
DecodedPicture decodePicture(const std::string& path);
