#pragma once

#include "TestWindow.h"

#include <string>
#include <vector>

// A picture to write as a test input: RGBA pixels, top row first.
struct TestImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    // Every pixel `fill`.
    TestImage(int width, int height, Rgba fill);
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An 8-bit RGBA PNG, alpha channel included (libpng). False on failure.
bool writePng(const std::string& path, const TestImage& image);

// A BMP with no alpha channel (SDL's writer); alpha is dropped. False on failure.
bool writeBmp(const std::string& path, const TestImage& image);
