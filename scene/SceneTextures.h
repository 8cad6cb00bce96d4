#pragma once

#include <GL/gl.h>

// The scene's texture slots (texMetal091 to texBrick077, as listed in
// SceneTextureList.def), each a texture name or 0 when its image failed
// to load. All 0 until loadSceneTextures runs; never changed afterwards.
#define SCENE_TEXTURE(slot, file, layout, covers) extern GLuint slot;
#include "SceneTextureList.def"
#undef SCENE_TEXTURE

// Loads the nineteen scene images from the working directory, mipmapped,
// into their slots, in the list's order. An image that cannot be
// loaded leaves 0 in its slot and the others load all the same; nothing is
// reported. Needs a current OpenGL context; called once, at start-up. The
// textures live until the context ends.
void loadSceneTextures();
