#pragma once

#include <array>
#include <string>

// A viewpoint of the camera: where the eye is and where it looks, in scene
// coordinates and degrees.
struct Pose {
    std::string name;
    double x, y, z;
    double yaw;
    double pitch;
};

// The start pose, then one outdoors that sees the grounds, then one in the
// part of the house with the table (y between 5 and 10).
extern const std::array<Pose, 3> benchPoses;

// Puts theCamera at the pose. Needs the camera made by start-up.
void placeCamera(const Pose& pose);
