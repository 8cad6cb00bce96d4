#pragma once

#include "Picture.h"

// The pictures of the default texture pack, each drawn at `size` x `size`
// pixels from fixed seeds. Those the scene repeats over walls, floors, the
// roof, lawns, paths and water tile both ways; those wrapped round a
// cylinder (rocket sections, table legs, the well) join left to right.
// Orientation follows the texture coordinates: t = 0 is the picture's
// bottom edge.

Picture concretePicture(int size);      // house walls
Picture houseFloorPicture(int size);    // glazed floor tiles
Picture partitionBrickPicture(int size);// red brick, running bond
Picture wellBrickPicture(int size);     // small yellow stock bricks, wrapped round the well
Picture legWoodPicture(int size);       // pale wood, grain along t (legs, garden table)
Picture tableTopWoodPicture(int size);  // dark wood planks (round table top)
Picture doorPicture(int size);          // panelled door
Picture cratePicture(int size);         // planked crate with frame and brace
Picture roofPicture(int size);          // clay roof tiles, eaves at t = 0
Picture windowPicture(int size);        // frame and glazing bars, clear glass in alpha
Picture lawnPicture(int size);          // grass
Picture wellFloorPicture(int size);     // leafy ground cover
Picture waterPicture(int size);         // rippled water
Picture pathPavingPicture(int size);    // stone paving
Picture metalPicture(int size);         // tread plate
Picture rocketMotorPicture(int size);   // nozzle seen end on, mapped on a disk
Picture rocketBottomPicture(int size);  // engine skirt
Picture rocketMiddlePicture(int size);  // painted body
Picture rocketTopPicture(int size);     // painted nose cone
