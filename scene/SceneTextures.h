#pragma once

#include <GL/gl.h>

// The scene's texture slots, each a texture name or 0 when its image failed
// to load. All 0 until loadSceneTextures runs; never changed afterwards.
extern GLuint texMetal091;
extern GLuint texRocketMotor;
extern GLuint texRocketBottom;
extern GLuint texRocketMiddle;
extern GLuint texRocketTop;
extern GLuint texConcrete001;
extern GLuint texFloor032;
extern GLuint texBrick009;
extern GLuint texWood002;
extern GLuint texWood006;
extern GLuint texDoor009;
extern GLuint texCrate03;
extern GLuint texRoof05;
extern GLuint texWindow031Alpha;
extern GLuint texVeg008;
extern GLuint texEau;
extern GLuint texFloor006b;
extern GLuint texVeg010;
extern GLuint texBrick077;

// Loads the nineteen scene images from the working directory, mipmapped,
// into their slots, in the order declared above. An image that cannot be
// loaded leaves 0 in its slot and the others load all the same; nothing is
// reported. Needs a current OpenGL context; called once, at start-up. The
// textures live until the context ends.
void loadSceneTextures();
