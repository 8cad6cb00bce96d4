#pragma once

#include <string>

// A temporary working directory holding the nineteen scene pictures, each
// painted in its slot's solid colour (SceneSlots.h): real JPEG files under
// the .jpg names and an RGBA PNG, with a partly clear alpha channel, under
// "window031_alpha.png". The file named `missingFile` is left out. For the
// life of the object the process works in that directory; afterwards the
// previous one is current again and the directory is gone.
class SolidTexturePack {
public:
    explicit SolidTexturePack(const std::string& missingFile = "");
    ~SolidTexturePack();
    SolidTexturePack(const SolidTexturePack&) = delete;
    SolidTexturePack& operator=(const SolidTexturePack&) = delete;

    // False when the directory or a picture could not be written.
    bool ok() const { return error_.empty(); }
    std::string error() const { return error_; }

    // Where the process worked before (for pictures saved on failure).
    std::string previousDirectory() const { return previous_; }

    // The alpha of every pixel of the window picture.
    static constexpr unsigned char windowAlpha = 64;

private:
    std::string directory_;
    std::string previous_;
    std::string error_;
};
