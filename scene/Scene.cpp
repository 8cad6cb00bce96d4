#include "Scene.h"

void drawScene()
{
    // No sorting: the depth buffer decides what hides what.
    drawHouse();
    drawGrounds();
}
