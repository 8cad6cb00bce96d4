#include "SceneTextures.h"

#include "Texture.h"

#define SCENE_TEXTURE(slot, file, layout, covers) GLuint slot = 0;
#include "SceneTextureList.def"
#undef SCENE_TEXTURE

void loadSceneTextures()
{
    // One load per slot in the list's order, texMetal091 included although
    // nothing binds it. A file that fails leaves 0 in its slot; binding 0
    // later selects the default texture object, so the scene still draws.
#define SCENE_TEXTURE(slot, file, layout, covers) slot = loadTextureFile(file, true);
#include "SceneTextureList.def"
#undef SCENE_TEXTURE
}
