/*
 * Paints the scene's pictures into a fresh temporary directory and moves the process there for the
 * object's lifetime. The constructor records the first directory failure and stops, or goes on to
 * write the pictures; the destructor goes back and deletes. The working directory belongs to the
 * whole process, so packs must not overlap.
 */
#include "SolidTexturePack.h"

#include "ImageFiles.h"
#include "SceneSlots.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int side = 16;

bool writeSolid(const SceneSlot& slot)
{
    const std::string file = slot.file;
    const bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    const int channels = png ? 4 : 3;
    std::vector<unsigned char> pixels;
    for (int i = 0; i < side * side; ++i) {
        pixels.insert(pixels.end(), {slot.red, slot.green, slot.blue});
        if (png)
            pixels.push_back(SolidTexturePack::windowAlpha);
    }
    return png ? writePng(file, side, side, channels, pixels.data())
               : writeJpeg(file, side, side, pixels.data(), 100);
}

}  // namespace

SolidTexturePack::SolidTexturePack(const std::string& missingFile)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    previous_ = fs::current_path(failure).string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    std::string pattern = (fs::temp_directory_path(failure) / "scene-textures-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make a temporary directory";
        return;
    }
    directory_ = pattern;
    fs::current_path(directory_, failure);
    if (failure) {
        error_ = "cannot work in " + directory_;
        return;
    }
    // File names are relative, so this must follow the change of directory.
    for (const SceneSlot& slot : sceneSlots())
        if (slot.file != missingFile && !writeSolid(slot))
            error_ = std::string("cannot write ") + slot.file;
}

SolidTexturePack::~SolidTexturePack()
{
    std::error_code ignored;
    // Leaves the directory before deleting it. directory_ is empty when none was made, and then
    // nothing is removed.
    std::filesystem::current_path(previous_, ignored);
    if (!directory_.empty())
        std::filesystem::remove_all(directory_, ignored);
}
