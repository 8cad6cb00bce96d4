#include "Poses.h"

#include "StartUp.h"

const std::array<Pose, 3> benchPoses{{
    {"start (0, 0, 2) looking +X", 0, 0, 2, 0, 0},
    // High in the south-west, looking north over the long table and its
    // rockets, the pool, the well and the house.
    {"grounds from (-8, -24, 8)", -8, -24, 8, 85, -20},
    // Near the open north end, looking at the round table and the crate on
    // it, with the partition and the west window behind.
    {"table room from (4, 9.5, 3)", 4, 9.5, 3, 207, -15},
}};

void placeCamera(const Pose& pose)
{
    theCamera->yaw = pose.yaw;
    theCamera->pitch = pose.pitch;
    theCamera->updateDirection();
    theCamera->moveTo(Vector3(pose.x, pose.y, pose.z));
}
