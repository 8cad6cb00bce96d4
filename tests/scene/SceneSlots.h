#pragma once

#include <GL/gl.h>

#include <string>
#include <string_view>
#include <vector>

// The nineteen scene texture slots in load order (SceneTextureList.def),
// each with its image file and the solid colour the tests' texture pack
// paints it (RGB; the window picture also carries a partly clear alpha).
struct SceneSlot {
    const char* name;
    const char* file;
    GLuint* slot;
    unsigned char red, green, blue;
};

const std::vector<SceneSlot>& sceneSlots();

// The entry for a slot name; fails the calling test when there is none.
const SceneSlot& sceneSlot(std::string_view name);

// The name of the slot that holds `texture`, or "texture N" when none does.
std::string slotHolding(GLuint texture);
