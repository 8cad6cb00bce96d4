#pragma once

#include "Picture.h"
#include "SceneTextureList.h"

#include <array>
#include <string>

// One file of the default texture pack: its name in the program's working
// directory, its side in pixels (a power of two, so that the program's
// mipmap builder never has to rescale it) and the function that draws it.
struct PackFile {
    const char* name;
    int size;
    Picture (*draw)(int size);
};

// The nineteen files, one for each of the scene's textures, in the order
// the program loads them.
extern const std::array<PackFile, sceneTextureCount> texturePackFiles;

// Draws `file` and writes it into `directory` (which must exist): a PNG
// when its name ends in ".png", otherwise a JPEG. Returns false when the
// file cannot be written; then no file of that name is left behind.
bool writePackFile(const PackFile& file, const std::string& directory);
