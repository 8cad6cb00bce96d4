#include "ExpectedCalls.h"

#include <GL/glu.h>

// drawGrounds, step by step, with the vertex tables of the grounds.
Calls groundsCalls()
{
    const ExpectedCall crossPath =
        quads({{5, 1, 0, 0, 0}, {5, 0, 0, -1, 0}, {0, 0, 5, -1, 0}, {0, 1, 5, 0, 0}});
    const ExpectedCall poolSideWall =
        quads({{0, 0, 0, 0, 0}, {0, 5, 0, 0, -5}, {8, 5, 0, 8, -5}, {8, 0, 0, 8, 0}});
    const ExpectedCall leg = cylinder(0.1, 0.1, 1.5, 20, 1);
    const Calls nextRocket = Calls{translated(2, 0, 0)} + rocketCalls();
    return Calls{
               newQuadric(),
               quadricDrawStyle(GLU_FILL),
               quadricTexture(),
               bind("texVeg008"),
               quads({
                   {0, 0, -10.5, -20, -0.015}, {10, 0, 20, -20, -0.015},
                   {10, 10, 20, 20, -0.015}, {0, 10, -10.5, 20, -0.015}
               }),
               push(),
               translated(-10.5, -5, 0),
               bind("texVeg008"),
               quads({
                   {0, 0, 0, 0, -0.015}, {3, 0, -6, 0, -0.015},
                   {3, 3, -6, -15, -0.015}, {0, 3, 0, -15, -0.015}
               }),
               translated(-0.5, 5, -0.015),
               bind("texFloor006b"),
               quads({
                   {0, 0, -0.5, -5, 0}, {1, 0, 0.5, -5, 0},
                   {1, 10, 0.5, 5, 0}, {0, 10, -0.5, 5, 0}
               }),
               translated(-5, 0, 0),
               quads({
                   {0, 0, -0.5, -4, 0}, {1, 0, 0.5, -4, 0},
                   {1, 8, 0.5, 4, 0}, {0, 8, -0.5, 4, 0}
               }),
               translated(-0.5, 5, 0),
               crossPath,
               translated(0, -9, 0),
               crossPath,
               translated(1, 0, 0),
               poolSideWall,
               quads({
                   {0, 0, 0, 0, 0}, {0, 5, 0, 0, -5},
                   {4, 5, 4, 0, -5}, {4, 0, 4, 0, 0}
               }),
               translated(4, 0, 0),
               poolSideWall,
               translated(0, 8, 0),
               bind("texFloor006b"),
               quads({
                   {0, 0, 0, 0, 0}, {0, 5, 0, 0, -5},
                   {4, 5, -4, 0, -5}, {4, 0, -4, 0, 0}
               }),
               bind("texFloor006b"),
               quads({
                   {0, 0, 0, 0, -5}, {4, 0, -4, 0, -5},
                   {4, 8, -4, -8, -5}, {0, 8, 0, -8, -5}
               }),
               push(),
               translated(1, 1, 0),
               bind("texVeg008"),
               quads({
                   {0, 0, 0, 0, 0}, {3, 0, -6, 0, 0},
                   {3, 3, -6, 6, 0}, {0, 3, 0, 6, 0}
               }),
               translated(-2, 8, -0.015),
               disk(2, 3, 20, 1),
               translated(0, 0, -5),
               bind("texBrick077"),
               cylinder(2, 2, 7, 20, 1),
               cylinder(1.5, 1.5, 7, 20, 1),
               bind("texVeg010"),
               disk(0, 2, 20, 1),
               translated(0, 0, 6),
               translated(0, 0, 1),
               bind("texBrick077"),
               disk(1.5, 2, 20, 1),
               translated(-4, -2, -1.985),
               bind("texVeg008"),
               quads({
                   {0, 0, 0, 0, 0}, {5, 0, 0, 9, 0},
                   {5, 1, 2, 9, 0}, {0, 1, 2, 0, 0}
               }),
               translated(2, 9, 0),
               quads({
                   {0, 0, 0, 0, 0}, {2, 0, 0, -5, 0},
                   {2, 3, 4, -5, 0}, {0, 3, 4, 0, 0}
               }),
               translated(-2, 0, 0),
               quads({
                   {0, 0, 0, 0, 0}, {30, 0, 0, -40, 0},
                   {30, 1, -3, -40, 0}, {0, 1, -3, 0, 0}
               }),
               translated(15, -30, 0.015),
               bind("texWood002"),
               quads({
                   {0, 0, 4, -1, 1.5}, {2, 0, 4, 1, 1.5},
                   {2, 1, -4, 1, 1.5}, {0, 1, -4, -1, 1.5}
               }),
               translated(-4, 0, 1.5),
               partialDisk(0, 1, 20, 1, 180, 180),
               translated(8, 0, 0),
               partialDisk(0, 1, 20, 1, 0, 180),
               translated(0, -0.5, -1.5),
               leg,
               translated(0, 1, 0),
               leg,
               translated(-4, 0, 0),
               leg,
               translated(-4, 0, 0),
               leg,
               translated(0, -1, 0),
               leg,
               translated(4, 0, 0),
               leg,
               push(),
               scalef(0.5, 0.5, 0.5),
               translated(-10.7, 0, 3.01),
           } +
           repeat(9, nextRocket) + Calls{translated(1, 0, 0.3), rotated(80, -1, 1, 0)} +
           rocketCalls() +
           Calls{
               pop(),
               scalef(0.5, 0.5, 0.5),
               translated(-10.7, 2, 3.01),
           } +
           repeat(4, nextRocket) + Calls{translated(2, 0, 0)} + repeat(5, nextRocket) +
           Calls{translated(-9.5, 1.5, -1), rotated(150, -8, 1, 0)} + rocketCalls() +
           Calls{
               pop(),
               pop(),
               push(),
               translated(-11.5, 4, 0),
               colour4ub(255, 255, 255, 128),
               blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA),
               enable(GL_BLEND),
               bind("texEau"),
               quads({
                   {0, 0, 0, 0, -0.3}, {3, 0, -4, 0, -0.3},
                   {3, 2, -4, -8, -0.3}, {0, 2, 0, -8, -0.3}
               }),
               pop(),
               push(),
               translated(-12.5, 13, 1.5),
               bind("texEau"),
               disk(0, 1.5, 20, 1),
               colour4ub(255, 255, 255, 255),
               disable(GL_BLEND),
               pop(),
               deleteQuadric(),
           };
}
