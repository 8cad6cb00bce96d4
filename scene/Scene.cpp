#include "Scene.h"
// not written yet
void drawScene() {}
