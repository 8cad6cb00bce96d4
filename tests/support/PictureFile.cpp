/*
 * Decodes picture files by running convert in a shell and parsing the PAM stream it prints, and
 * compares pictures byte by byte. A read goes through the text header, then the pixel block, then
 * the exit status of convert, and the result is filled in once all three have succeeded. A failed
 * comparison saves the actual picture before it reports.
 */
#include "PictureFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

// Lets unique_ptr own the pipe, so the early returns also close it and wait for the child process.
struct PipeClose {
    void operator()(FILE* pipe) const { pclose(pipe); }
};

// Single quotes keep the shell from reading anything in the path.
std::string shellQuoted(const std::string& text)
{
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // \' and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string formatRgba(const Rgba& c)
{
    std::ostringstream text;
    // Without the casts the stream would print the uint8_t channels as characters.
    text << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return text.str();
}

}  // namespace

Picture readPictureFile(const std::string& path)
{
    // PAM carries its own size; -alpha on makes every picture four channels,
    // and -colorspace sRGB three of them colour (a grey or CMYK picture
    // would otherwise come as two or five).
    const std::string command = "convert " + shellQuoted(path) +
                                " -colorspace sRGB -alpha on -depth 8 pam:- 2>/dev/null";
    std::unique_ptr<FILE, PipeClose> pipe(popen(command.c_str(), "r"));
    Picture picture;
    if (!pipe)
        return picture;
    int width = 0, height = 0, depth = 0;
    char line[128];
    while (std::fgets(line, sizeof line, pipe.get())) {
        // sscanf leaves its variable alone when the line does not match, so the three fields may
        // come in any order.
        std::sscanf(line, "WIDTH %d", &width);
        std::sscanf(line, "HEIGHT %d", &height);
        std::sscanf(line, "DEPTH %d", &depth);
        // The loop has to stop right here, because the next byte in the pipe is the first byte of
        // the pixels.
        if (std::string(line) == "ENDHDR\n")
            break;
    }
    if (width <= 0 || height <= 0 || depth != 4)
        return picture;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (std::fread(rgba.data(), 1, rgba.size(), pipe.get()) != rgba.size())
        return picture;
    // A file still being written is truncated: convert then fails.
    if (pclose(pipe.release()) != 0)
        return picture;
    picture.width = width;
    picture.height = height;
    picture.rgba = std::move(rgba);
    return picture;
}

::testing::AssertionResult picturesMatch(const Picture& actual, const Picture& expected,
                                         int tolerance, const std::string& savePath)
{
    // Comes before the loop, which uses indexes from actual to read expected.
    if (actual.width != expected.width || actual.height != expected.height) {
        savePicture(actual, savePath);
        return ::testing::AssertionFailure()
               << "picture is " << actual.width << "x" << actual.height << ", expected "
               << expected.width << "x" << expected.height << " (saved as " << savePath << ")";
    }
    for (size_t i = 0; i < actual.rgba.size(); ++i) {
        if (std::abs(int(actual.rgba[i]) - int(expected.rgba[i])) <= tolerance)
            continue;
        // Four bytes make a pixel: at width 10, byte 50 belongs to pixel 12, which is (2, 1).
        const int pixel = static_cast<int>(i / 4);
        const int x = pixel % actual.width, y = pixel / actual.width;
        savePicture(actual, savePath);
        return ::testing::AssertionFailure()
               << "first differing pixel (" << x << ", " << y << "): " << formatRgba(actual.at(x, y))
               << ", expected " << formatRgba(expected.at(x, y)) << " within " << tolerance
               << " (saved as " << savePath << ")";
    }
    return ::testing::AssertionSuccess();
}
