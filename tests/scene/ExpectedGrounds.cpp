/*
 * Lists the calls of the grounds in drawing order: lawns, paths and pool, then the well, the table
 * with its rockets, and last the blended water. Moves are relative and add up between a push and
 * its pop, so changing one shifts all that follows in that frame. The rocket sequence restores its
 * own frame and can be inserted anywhere. Repeated binds of the same slot are listed too, because
 * the comparison goes call by call.
 */
#include "ExpectedCalls.h"
#include "GroundsBatches.h"

#include <GL/glu.h>

// drawGrounds, step by step: its calls, binds and moves around the vertex
// tables it shares with the scene, whose contents the geometry tests check
// by what they make.
Calls groundsCalls()
{
    // Expected twice, the second time 9 units further south, so it is built once.
    const ExpectedCall crossPath =
        quads(rowsOf(grounds::crossPath));
    // One table serves two opposite walls, 4 units apart in x.
    const ExpectedCall poolSideWall =
        quads(rowsOf(grounds::poolSideWall));
    // As tall as the table is high: the half discs at the table's ends lie 1.5 above the feet of
    // the legs.
    const ExpectedCall leg = cylinder(0.1, 0.1, 1.5, 20, 1);
    // The move stands outside the rocket's own push and pop, so it lasts: repeated from x -10.7,
    // the rockets stand at -8.7, -6.7 and so on.
    const Calls nextRocket = Calls{translated(2, 0, 0)} + rocketCalls();
    // The rockets are drawn at half size, so their z of 3.01 is 1.505 in the table's frame, just
    // above its top at 1.5. The second row has one extra move of 2 after four rockets, which
    // leaves a gap from x -2.7 to 1.3; the last rocket, moved back by 9.5 from 9.3, lies at -0.2,
    // in front of that gap. Colour and blending are set back after the water, before the last pop.
    return Calls{
               newQuadric(),
               quadricDrawStyle(GLU_FILL),
               quadricTexture(),
               bind("texVeg008"),
               quads(rowsOf(grounds::mainLawn)),
               push(),
               translated(-10.5, -5, 0),
               bind("texVeg008"),
               quads(rowsOf(grounds::southWestLawn)),
               translated(-0.5, 5, -0.015),
               bind("texFloor006b"),
               quads(rowsOf(grounds::eastPath)),
               translated(-5, 0, 0),
               quads(rowsOf(grounds::westPath)),
               translated(-0.5, 5, 0),
               crossPath,
               translated(0, -9, 0),
               crossPath,
               translated(1, 0, 0),
               poolSideWall,
               quads(rowsOf(grounds::poolSouthWall)),
               translated(4, 0, 0),
               poolSideWall,
               translated(0, 8, 0),
               bind("texFloor006b"),
               quads(rowsOf(grounds::poolNorthWall)),
               bind("texFloor006b"),
               quads(rowsOf(grounds::poolBottom)),
               push(),
               translated(1, 1, 0),
               bind("texVeg008"),
               quads(rowsOf(grounds::northOfPoolLawn)),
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
               quads(rowsOf(grounds::westOfWellLawn)),
               translated(2, 9, 0),
               quads(rowsOf(grounds::northOfWellLawn)),
               translated(-2, 0, 0),
               quads(rowsOf(grounds::westEdgeLawn)),
               translated(15, -30, 0.015),
               bind("texWood002"),
               quads(rowsOf(grounds::tableTop)),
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
               quads(rowsOf(grounds::poolWater)),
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
