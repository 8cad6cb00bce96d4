#include "SceneTextures.h"

#include "Texture.h"

GLuint texMetal091 = 0;
GLuint texRocketMotor = 0;
GLuint texRocketBottom = 0;
GLuint texRocketMiddle = 0;
GLuint texRocketTop = 0;
GLuint texConcrete001 = 0;
GLuint texFloor032 = 0;
GLuint texBrick009 = 0;
GLuint texWood002 = 0;
GLuint texWood006 = 0;
GLuint texDoor009 = 0;
GLuint texCrate03 = 0;
GLuint texRoof05 = 0;
GLuint texWindow031Alpha = 0;
GLuint texVeg008 = 0;
GLuint texEau = 0;
GLuint texFloor006b = 0;
GLuint texVeg010 = 0;
GLuint texBrick077 = 0;

namespace {

struct SlotFile {
    GLuint* slot;
    const char* file;
};

// Load order. texMetal091 is loaded with the rest although nothing binds it.
const SlotFile sceneTextureFiles[] = {
    {&texMetal091, "metal091.jpg"},
    {&texRocketMotor, "rocket_motor.jpg"},
    {&texRocketBottom, "rocket_bottom.jpg"},
    {&texRocketMiddle, "rocket_middle.jpg"},
    {&texRocketTop, "rocket_top.jpg"},
    {&texConcrete001, "concrete001.jpg"},
    {&texFloor032, "floor032.jpg"},
    {&texBrick009, "brick009.jpg"},
    {&texWood002, "wood002.jpg"},
    {&texWood006, "wood006.jpg"},
    {&texDoor009, "door009.jpg"},
    {&texCrate03, "crate03.jpg"},
    {&texRoof05, "roof05.jpg"},
    {&texWindow031Alpha, "window031_alpha.png"},
    {&texVeg008, "veg008.jpg"},
    {&texEau, "eau.jpg"},
    {&texFloor006b, "floor006b.jpg"},
    {&texVeg010, "veg010.jpg"},
    {&texBrick077, "brick077.jpg"},
};

}  // namespace

void loadSceneTextures()
{
    // A file that fails leaves 0 in its slot; binding 0 later selects the
    // default texture object, so the scene still draws.
    for (const SlotFile& entry : sceneTextureFiles)
        *entry.slot = loadTextureFile(entry.file, true);
}
