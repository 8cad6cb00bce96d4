#include "DrawingHelpers.h"
#include "HouseBatches.h"
#include "Models.h"
#include "Scene.h"
#include "SceneTextures.h"

void drawHouse()
{
    using namespace house;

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
