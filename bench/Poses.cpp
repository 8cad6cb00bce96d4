#include "Poses.h"

#include "FrameLoop.h"

const std::array<Pose, 3> benchPoses{{
    {"start (0, 0, 2) looking +X", 0, 0, 2, 0, 0},
    // South-east of the house, looking north-west over the long table and
    // its rockets towards the pool, the well and the house.
    {"grounds from (12, -20, 5)", 12, -20, 5, 135, -12},
    // Near the open north end, looking at the round table, its crate and
    // the two rockets beyond it.
    {"table room from (4, 9.5, 3)", 4, 9.5, 3, 207, -15},
}};

void placeCamera(const Pose& pose)
{
    theCamera->yaw = pose.yaw;
    theCamera->pitch = pose.pitch;
    theCamera->updateDirection();
    theCamera->moveTo(Vector3(pose.x, pose.y, pose.z));
}
