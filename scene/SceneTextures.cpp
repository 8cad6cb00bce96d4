#include "SceneTextures.h"
// not written yet
void loadSceneTextures() {}
