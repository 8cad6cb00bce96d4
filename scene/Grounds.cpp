#include "DrawingHelpers.h"
#include "GroundsBatches.h"
#include "Models.h"
#include "Scene.h"
#include "SceneTextures.h"

// A coordinate comment after a translation is where the origin then lies in
// the scene: every step moves it relative to the one before.
void drawGrounds()
{
    using namespace grounds;

    Quadric quadric;
    quadric.drawStyle(GLU_FILL);
    quadric.texture(GL_TRUE);

    glBindTexture(GL_TEXTURE_2D, texVeg008);
    drawBatch(GL_QUADS, mainLawn);

    {
        MatrixScope first;
        glTranslated(-10.5, -5, 0);
        glBindTexture(GL_TEXTURE_2D, texVeg008);
        drawBatch(GL_QUADS, southWestLawn);

        glTranslated(-0.5, 5, -0.015);  // (-11, 0, -0.015)
        glBindTexture(GL_TEXTURE_2D, texFloor006b);
        drawBatch(GL_QUADS, eastPath);
        glTranslated(-5, 0, 0);  // (-16, 0, -0.015)
        drawBatch(GL_QUADS, westPath);
        glTranslated(-0.5, 5, 0);  // (-16.5, 5, -0.015)
        drawBatch(GL_QUADS, crossPath);
        glTranslated(0, -9, 0);  // (-16.5, -4, -0.015)
        drawBatch(GL_QUADS, crossPath);

        glTranslated(1, 0, 0);  // (-15.5, -4, -0.015), the pool's south-west corner
        drawBatch(GL_QUADS, poolSideWall);
        drawBatch(GL_QUADS, poolSouthWall);
        glTranslated(4, 0, 0);  // (-11.5, -4, -0.015)
        drawBatch(GL_QUADS, poolSideWall);
        glTranslated(0, 8, 0);  // (-11.5, 4, -0.015)
        glBindTexture(GL_TEXTURE_2D, texFloor006b);
        drawBatch(GL_QUADS, poolNorthWall);
        glBindTexture(GL_TEXTURE_2D, texFloor006b);
        drawBatch(GL_QUADS, poolBottom);

        {
            MatrixScope second;
            glTranslated(1, 1, 0);  // (-10.5, 5, -0.015)
            glBindTexture(GL_TEXTURE_2D, texVeg008);
            drawBatch(GL_QUADS, northOfPoolLawn);

            glTranslated(-2, 8, -0.015);  // (-12.5, 13, -0.03), the well's centre
            quadric.disk(2, 3, 20, 1);
            // Wall faces and bottom share one origin; the rim is 7 above it.
            glTranslated(0, 0, -5);  // (-12.5, 13, -5.03)
            glBindTexture(GL_TEXTURE_2D, texBrick077);
            quadric.cylinder(2, 2, 7, 20, 1);
            quadric.cylinder(1.5, 1.5, 7, 20, 1);
            glBindTexture(GL_TEXTURE_2D, texVeg010);
            quadric.disk(0, 2, 20, 1);
            glTranslated(0, 0, 6);
            glTranslated(0, 0, 1);  // (-12.5, 13, 1.97)
            glBindTexture(GL_TEXTURE_2D, texBrick077);
            quadric.disk(1.5, 2, 20, 1);

            glTranslated(-4, -2, -1.985);  // (-16.5, 11, -0.015)
            glBindTexture(GL_TEXTURE_2D, texVeg008);
            drawBatch(GL_QUADS, westOfWellLawn);
            glTranslated(2, 9, 0);  // (-14.5, 20, -0.015)
            drawBatch(GL_QUADS, northOfWellLawn);
            glTranslated(-2, 0, 0);  // (-16.5, 20, -0.015)
            drawBatch(GL_QUADS, westEdgeLawn);

            glTranslated(15, -30, 0.015);  // (-1.5, -10, 0), the table's centre
            glBindTexture(GL_TEXTURE_2D, texWood002);
            drawBatch(GL_QUADS, tableTop);
            // GLU measures the angles clockwise from +y: 180 to 360 is the
            // -x half, 0 to 180 the +x half.
            glTranslated(-4, 0, 1.5);  // (-5.5, -10, 1.5)
            quadric.partialDisk(0, 1, 20, 1, 180, 180);
            glTranslated(8, 0, 0);  // (2.5, -10, 1.5)
            quadric.partialDisk(0, 1, 20, 1, 0, 180);

            glTranslated(0, -0.5, -1.5);  // (2.5, -10.5, 0)
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
            glTranslated(0, 1, 0);
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
            glTranslated(-4, 0, 0);
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
            glTranslated(-4, 0, 0);
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
            glTranslated(0, -1, 0);
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);
            glTranslated(4, 0, 0);  // (-1.5, -10.5, 0)
            quadric.cylinder(0.1, 0.1, 1.5, 20, 1);

            {
                MatrixScope third;
                glScalef(0.5, 0.5, 0.5);
                glTranslated(-10.7, 0, 3.01);  // (-6.85, -10.5, 1.505)
                for (int i = 0; i < 9; ++i) {
                    glTranslated(2, 0, 0);
                    drawRocket();
                }
                glTranslated(1, 0, 0.3);  // (2.65, -10.5, 1.655)
                glRotated(80, -1, 1, 0);
                drawRocket();
            }

            // No push before this scale: the pop above undid the first one,
            // so this row is at half size too, not a quarter.
            glScalef(0.5, 0.5, 0.5);
            glTranslated(-10.7, 2, 3.01);  // (-6.85, -9.5, 1.505)
            for (int i = 0; i < 4; ++i) {
                glTranslated(2, 0, 0);
                drawRocket();
            }
            glTranslated(2, 0, 0);  // the gap at x -1.85
            for (int i = 0; i < 5; ++i) {
                glTranslated(2, 0, 0);
                drawRocket();
            }
            glTranslated(-9.5, 1.5, -1);  // (-1.6, -8.75, 1.005)
            glRotated(150, -8, 1, 0);
            drawRocket();
        }
    }

    {
        MatrixScope pool;
        glTranslated(-11.5, 4, 0);
        glColor4ub(255, 255, 255, 128);
        // Blending is switched on here only, so that the two water surfaces
        // show what lies under them; they are the last things drawn.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, texEau);
        drawBatch(GL_QUADS, poolWater);
    }
    {
        MatrixScope well;
        glTranslated(-12.5, 13, 1.5);
        glBindTexture(GL_TEXTURE_2D, texEau);
        quadric.disk(0, 1.5, 20, 1);  // still at alpha 128
        glColor4ub(255, 255, 255, 255);
        glDisable(GL_BLEND);
    }
}
