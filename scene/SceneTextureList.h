#pragma once

#include <array>
#include <cstddef>

// The scene's textures as data, for code that needs their files without
// the slots themselves (the texture-pack tool, the tests). Needs neither
// OpenGL nor SDL. The entries are those of SceneTextureList.def.

// How the scene lays a picture: shown once (a disk, a door, a crate face, a
// window pane, and the metal nothing draws), wrapped once around a cylinder
// (the rocket sections, the well), or repeated over a surface (walls,
// floors, roof, lawns, paths, water), where its edges meet each other.
enum class TextureLayout { once, aroundCylinder, repeated };

struct SceneTexture {
    const char* slot;    // "texMetal091"
    const char* file;    // "metal091.jpg", in the working folder
    TextureLayout layout;
    const char* covers;  // what the scene draws with it
};

// In load order.
inline constexpr std::array sceneTextureList = {
#define SCENE_TEXTURE(slot, file, layout, covers) \
    SceneTexture{#slot, file, TextureLayout::layout, covers},
#include "SceneTextureList.def"
#undef SCENE_TEXTURE
};

inline constexpr std::size_t sceneTextureCount = sceneTextureList.size();

// Each file by its slot's name: textureFile::texMetal091 is "metal091.jpg".
namespace textureFile {
#define SCENE_TEXTURE(slot, file, layout, covers) inline constexpr const char* slot = file;
#include "SceneTextureList.def"
#undef SCENE_TEXTURE
}  // namespace textureFile
