/*
 * Lists the calls of the house in drawing order: floor, walls and gables, then the furnishings and
 * the roof, and the window panes last. Two pushes open the furnishings: the inner frame holds the
 * half-size rockets, and the outer one carries the moves from the table to the roof, each relative
 * to the one before.
 */
#include "ExpectedCalls.h"
#include "HouseBatches.h"

#include <GL/glu.h>

// drawHouse, step by step: its calls, binds and moves around the vertex
// tables it shares with the scene, whose contents the geometry tests check
// by what they make.
Calls houseCalls()
{
    // Used for four legs at the corners of a unit square.
    const ExpectedCall leg = cylinder(0.1, 0.1, 1.5, 20, 1);
    // The last leg stands at (2, 8.5), so the move by (-0.5, -0.5, 1.5) puts the table top over
    // the middle of the legs, at their height. The first crate is drawn in that frame and stands
    // on the table; the next move takes z back to the floor.
    return Calls{
               newQuadric(),
               quadricTexture(),
               bind("texFloor032"),
               quads(rowsOf(house::floorQuad)),
               bind("texConcrete001"),
               quads(rowsOf(house::westWall)),
               bind("texConcrete001"),
               quads(rowsOf(house::southWall)),
               quads(rowsOf(house::eastWall)),
               bind("texBrick009"),
               quads(rowsOf(house::partition)),
               triangles(rowsOf(house::partitionGable)),
               bind("texConcrete001"),
               triangles(rowsOf(house::southGable)),
               push(),
               push(),
               translated(-4.5, 5.5, 0),
               scaled(0.5, 0.5, 0.5),
           } +
           rocketCalls() + Calls{rotated(80, 0, 1, 0), translated(-0.3, 1.5, 0)} + rocketCalls() +
           Calls{
               pop(),
               bind("texWood002"),
               translated(2, 7.5, 0),
               leg,
               translated(-1, 0, 0),
               leg,
               translated(0, 1, 0),
               leg,
               translated(1, 0, 0),
               leg,
               bind("texWood006"),
               translated(-0.5, -0.5, 1.5),
               disk(0, 1.5, 20, 1),
           } +
           crateCalls() + Calls{translated(0, -4, -1.5)} + crateCalls() +
           Calls{translated(-5.5, -8, 0)} + crateCalls() +
           Calls{
               translated(3, -1, 0),
               bind("texDoor009"),
               quads(rowsOf(house::door)),
               translated(-0.5, 0, 0.01),
               bind("texRoof05"),
               quads(rowsOf(house::roofWest)),
               quads(rowsOf(house::roofEast)),
               pop(),
               bind("texWindow031Alpha"),
               quads(rowsOf(house::westPane)),
               bind("texWindow031Alpha"),
               quads(rowsOf(house::eastPane)),
               deleteQuadric(),
           };
}
