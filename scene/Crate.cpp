#include "DrawingHelpers.h"
#include "Models.h"
#include "SceneTextures.h"

namespace {

// Bottom, x = -0.5, x = 0.5, y = 0.5, y = -0.5, top. On the four sides t runs
// from 0 at the top edge to 1 at the bottom edge.
const TexturedVertex crateFaces[] = {
    {0, 0, -0.5, -0.5, 0}, {1, 0, 0.5, -0.5, 0}, {1, 1, 0.5, 0.5, 0}, {0, 1, -0.5, 0.5, 0},
    {0, 0, -0.5, -0.5, 1}, {1, 0, -0.5, 0.5, 1}, {1, 1, -0.5, 0.5, 0}, {0, 1, -0.5, -0.5, 0},
    {0, 0, 0.5, -0.5, 1},  {1, 0, 0.5, 0.5, 1},  {1, 1, 0.5, 0.5, 0},  {0, 1, 0.5, -0.5, 0},
    {0, 0, -0.5, 0.5, 1},  {1, 0, 0.5, 0.5, 1},  {1, 1, 0.5, 0.5, 0},  {0, 1, -0.5, 0.5, 0},
    {0, 0, -0.5, -0.5, 1}, {1, 0, 0.5, -0.5, 1}, {1, 1, 0.5, -0.5, 0}, {0, 1, -0.5, -0.5, 0},
    {0, 0, -0.5, -0.5, 1}, {1, 0, 0.5, -0.5, 1}, {1, 1, 0.5, 0.5, 1},  {0, 1, -0.5, 0.5, 1},
};

}  // namespace

void drawCrate()
{
    glBindTexture(GL_TEXTURE_2D, texCrate03);
    drawBatch(GL_QUADS, crateFaces);
}
