/*
 * Stacks GLU shapes along +z, moving the origin up between sections while the matrix scope
 * restores the caller's frame.
 */
#include "DrawingHelpers.h"
#include "Models.h"
#include "SceneTextures.h"

void drawRocket()
{
    MatrixScope matrix;
    Quadric quadric;
    quadric.drawStyle(GLU_FILL);

    glBindTexture(GL_TEXTURE_2D, texRocketMotor);
    quadric.texture(GL_TRUE);
    quadric.disk(0, 0.3, 20, 1);

    glBindTexture(GL_TEXTURE_2D, texRocketBottom);
    quadric.cylinder(0.3, 0.15, 0.25, 20, 1);

    // The middle section starts inside the lower one (z 0.15, not 0.25).
    glTranslated(0, 0, 0.15);
    glBindTexture(GL_TEXTURE_2D, texRocketMiddle);
    quadric.cylinder(0.15, 0.5, 1.05, 20, 1);

    // The origin reaches 0.15 + 1.05 = 1.2, where the middle section's 0.5 radius meets the cone's
    // base.
    glTranslated(0, 0, 1.05);
    glBindTexture(GL_TEXTURE_2D, texRocketTop);
    quadric.cylinder(0.5, 0, 1.6, 20, 1);
}
