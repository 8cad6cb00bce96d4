#include "DrawingHelpers.h"
#include "Models.h"
#include "Scene.h"
#include "SceneTextures.h"

namespace {

// Scene coordinates unless a frame is named. The floor's texture coordinates
// are its x and y, and the walls, gables and roof also run past 1: they rely
// on the default repeat wrap mode.
const TexturedVertex floorQuad[] = {
    {-5, 10, -5, 10, 0}, {-5, -5, -5, -5, 0}, {5, -5, 5, -5, 0}, {5, 10, 5, 10, 0},
};

// Plane x = -5, with the window opening y 6 to 9, z 1.5 to 4.5 left between
// its four quads.
const TexturedVertex westWall[] = {
    {11, 0, -5, 6, 0},   {0, 0, -5, -5, 0},   {0, 5, -5, -5, 5},     {11, 5, -5, 6, 5},
    {1, 0, -5, 10, 0},   {0, 0, -5, 9, 0},    {0, 5, -5, 9, 5},      {1, 5, -5, 10, 5},
    {3, 0, -5, 9, 5},    {0, 0, -5, 6, 5},    {0, 0.5, -5, 6, 4.5},  {3, 0.5, -5, 9, 4.5},
    {3, 0, -5, 9, 1.5},  {0, 0, -5, 6, 1.5},  {0, 1.5, -5, 6, 0},    {3, 1.5, -5, 9, 0},
};

// Plane y = -5, with the door opening x -3 to -1, z 0 to 4.
const TexturedVertex southWall[] = {
    {0, 5, -5, -5, 0}, {0, 0, -5, -5, 5}, {2, 0, -3, -5, 5}, {2, 5, -3, -5, 0},
    {0, 5, -1, -5, 0}, {0, 0, -1, -5, 5}, {6, 0, 5, -5, 5},  {6, 5, 5, -5, 0},
    {0, 1, -3, -5, 4}, {0, 0, -3, -5, 5}, {2, 0, -1, -5, 5}, {2, 1, -1, -5, 4},
};

// Plane x = 5, with the window opening y -1.5 to 1.5, z 1.5 to 4.5.
const TexturedVertex eastWall[] = {
    {0, 0, 5, -5, 0},      {3.5, 0, 5, -1.5, 0},  {3.5, 5, 5, -1.5, 5},  {0, 5, 5, -5, 5},
    {3, 0, 5, -1.5, 5},    {0, 0, 5, 1.5, 5},     {0, 0.5, 5, 1.5, 4.5}, {3, 0.5, 5, -1.5, 4.5},
    {3, 1.5, 5, -1.5, 0},  {0, 1.5, 5, 1.5, 0},   {0, 0, 5, 1.5, 1.5},   {3, 0, 5, -1.5, 1.5},
    {0, 0, 5, 1.5, 0},     {8.5, 0, 5, 10, 0},    {8.5, 5, 5, 10, 5},    {0, 5, 5, 1.5, 5},
};

// Plane y = 5, with the open doorway x -1 to 1, z 0 to 4.
const TexturedVertex partition[] = {
    {0, 5, -5, 5, 0}, {0, 0, -5, 5, 5}, {4, 0, -1, 5, 5}, {4, 5, -1, 5, 0},
    {0, 5, 1, 5, 0},  {0, 0, 1, 5, 5},  {4, 0, 5, 5, 5},  {4, 5, 5, 5, 0},
    {0, 1, -1, 5, 4}, {0, 0, -1, 5, 5}, {2, 0, 1, 5, 5},  {2, 1, 1, 5, 4},
};

const TexturedVertex partitionGable[] = {
    {0, 2, 5, 5, 5}, {5, 0.5, 0, 5, 6.5}, {10, 2, -5, 5, 5},
};

const TexturedVertex southGable[] = {
    {0, 2, 5, -5, 5}, {5, 0.5, 0, -5, 6.5}, {10, 2, -5, -5, 5},
};

// In the frame with its origin at (-1, -5, 0): x -3 to -1, z 0 to 4 in the
// scene.
const TexturedVertex door[] = {
    {0, 0, -2, 0, 4}, {1, 0, 0, 0, 4}, {1, 1, 0, 0, 0}, {0, 1, -2, 0, 0},
};

// The roof halves in the frame with its origin at (-1.5, -5, 0.01): eaves at
// x -6.5 and 6.5 (z 4.56), ridge at x 0 (z 6.51), 0.01 above the gables.
const TexturedVertex roofWest[] = {
    {10, 0, -5, 0, 4.55}, {10, 3, 1.5, 0, 6.5}, {0, 3, 1.5, 15, 6.5}, {0, 0, -5, 15, 4.55},
};

const TexturedVertex roofEast[] = {
    {10, 0, 8, 0, 4.55}, {10, 3, 1.5, 0, 6.5}, {0, 3, 1.5, 15, 6.5}, {0, 0, 8, 15, 4.55},
};

const TexturedVertex westPane[] = {
    {1, 0, -5, 6, 1.5}, {0, 0, -5, 9, 1.5}, {0, 1, -5, 9, 4.5}, {1, 1, -5, 6, 4.5},
};

const TexturedVertex eastPane[] = {
    {1, 0, 5, -1.5, 1.5}, {0, 0, 5, 1.5, 1.5}, {0, 1, 5, 1.5, 4.5}, {1, 1, 5, -1.5, 4.5},
};

}  // namespace

void drawHouse()
{
    // Serves the table only; its draw style stays GLU's default, filled.
    Quadric quadric;
    quadric.texture(GL_TRUE);

    glBindTexture(GL_TEXTURE_2D, texFloor032);
    drawBatch(GL_QUADS, floorQuad);
    glBindTexture(GL_TEXTURE_2D, texConcrete001);
    drawBatch(GL_QUADS, westWall);
    glBindTexture(GL_TEXTURE_2D, texConcrete001);
    drawBatch(GL_QUADS, southWall);
    drawBatch(GL_QUADS, eastWall);
    glBindTexture(GL_TEXTURE_2D, texBrick009);
    drawBatch(GL_QUADS, partition);
    drawBatch(GL_TRIANGLES, partitionGable);
    glBindTexture(GL_TEXTURE_2D, texConcrete001);
    drawBatch(GL_TRIANGLES, southGable);

    {
        MatrixScope outer;
        {
            MatrixScope inner;
            glTranslated(-4.5, 5.5, 0);
            glScaled(0.5, 0.5, 0.5);
            drawRocket();
            // Shifting by the base radius puts one point of the base rim on
            // the rotation axis, so the lying rocket touches the floor at
            // (-4.5, 6.25, 0) and nowhere dips below it.
            glRotated(80, 0, 1, 0);
            glTranslated(-0.3, 1.5, 0);
            drawRocket();
        }

        // Every bind below comes after the last model call before it: the
        // models leave their own textures bound.
        glBindTexture(GL_TEXTURE_2D, texWood002);
        glTranslated(2, 7.5, 0);
        quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
        glTranslated(-1, 0, 0);
        quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
        glTranslated(0, 1, 0);
        quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
        glTranslated(1, 0, 0);
        quadric.cylinder(0.1, 0.1, 1.5, 20, 1);

        glBindTexture(GL_TEXTURE_2D, texWood006);
        glTranslated(-0.5, -0.5, 1.5);
        quadric.disk(0, 1.5, 20, 1);
        drawCrate();
        glTranslated(0, -4, -1.5);
        drawCrate();
        glTranslated(-5.5, -8, 0);
        drawCrate();

        glTranslated(3, -1, 0);
        glBindTexture(GL_TEXTURE_2D, texDoor009);
        drawBatch(GL_QUADS, door);

        glTranslated(-0.5, 0, 0.01);
        glBindTexture(GL_TEXTURE_2D, texRoof05);
        drawBatch(GL_QUADS, roofWest);
        drawBatch(GL_QUADS, roofEast);
    }

    // Drawn opaque: blending stays off, so the window texture's alpha has no
    // visible effect.
    glBindTexture(GL_TEXTURE_2D, texWindow031Alpha);
    drawBatch(GL_QUADS, westPane);
    glBindTexture(GL_TEXTURE_2D, texWindow031Alpha);
    drawBatch(GL_QUADS, eastPane);
}
