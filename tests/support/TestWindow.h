#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// SDL video and one OpenGL window for the length of a test, opened the way
// the program opens its own (640 by 480, 32 bits, SDL_OPENGL, default
// attributes). Needs a display; the test runs under its own Xvfb.
// alphaBits > 0 asks for a framebuffer that keeps alpha, as some set-ups
// give the program (the compatibility layer's offscreen buffers).
class TestWindow {
public:
    explicit TestWindow(int width = 640, int height = 480, int alphaBits = 0);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // False when SDL or the window could not be brought up; error() says why.
    bool ok() const { return screen_ != nullptr; }
    std::string error() const { return error_; }

private:
    SDL_Surface* screen_ = nullptr;
    std::string error_;
};

struct Rgba {
    uint8_t r, g, b, a;
};

// The pixels of the current read buffer, top row first, as RGBA bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Rgba at(int x, int y) const;  // x from the left, y from the top
};
Picture readFramebuffer();

// Writes a picture as a BMP (for the record when a comparison fails).
bool savePicture(const Picture& picture, const std::string& path);
