#pragma once

#include "SceneTextureList.h"

#include <ostream>
#include <string>
#include <vector>

struct PackFile {
    const char* name;
    TextureLayout layout;
};

// GoogleTest names a case's parameter by this.
inline void PrintTo(const PackFile& file, std::ostream* out) { *out << file.name; }

// The nineteen files the program loads from its working directory, from
// the scene's list.
const std::vector<PackFile>& packFiles();

// The path of a file of the pack the build wrote.
std::string packPath(const char* name);

// "metal091.jpg" as "metal091_jpg", fit for a test name.
std::string testNameOf(const char* name);
