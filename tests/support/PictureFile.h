#pragma once

#include "TestWindow.h"

#include <gtest/gtest.h>

#include <string>

// Reads a picture file (BMP, PNG, JPEG...) through ImageMagick's convert, a
// reader that no one here wrote: RGBA bytes, top row first, opaque where
// the file has no alpha. A picture of width 0 when it cannot be read.
Picture readPictureFile(const std::string& path);

// Compares two pictures channel by channel within `tolerance`. On a
// difference it saves `actual` as a BMP at `savePath` and names the first
// differing pixel, counted from the top left.
::testing::AssertionResult picturesMatch(const Picture& actual, const Picture& expected,
                                         int tolerance, const std::string& savePath);
