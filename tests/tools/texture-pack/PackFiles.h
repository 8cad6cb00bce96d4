#pragma once

#include <ostream>
#include <string>
#include <vector>

// How the scene lays a picture: repeated over a surface (walls, floors,
// roof, lawns, paths, water), wrapped once round a cylinder (rocket
// sections, table legs, the well), or shown once (a disk, a door, a crate
// face, a window pane, and the metal nothing draws).
enum class Layout { once, aroundCylinder, repeated };

struct PackFile {
    const char* name;
    Layout layout;
};

// GoogleTest names a case's parameter by this.
inline void PrintTo(const PackFile& file, std::ostream* out) { *out << file.name; }

// The nineteen files the program loads from its working directory.
const std::vector<PackFile>& packFiles();

// The path of a file of the pack the build wrote.
std::string packPath(const char* name);

// "metal091.jpg" as "metal091_jpg", fit for a test name.
std::string testNameOf(const char* name);
