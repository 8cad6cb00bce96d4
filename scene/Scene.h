#pragma once

// The house and everything in it, in scene coordinates. Leaves the modelview
// matrix and its stack depth as it found them.
void drawHouse();

// Everything outside the house. Leaves the modelview matrix as it found it,
// the current colour opaque white and blending off.
void drawGrounds();

// The whole scene: the house, then the grounds. Expects the camera's view on
// the modelview matrix, depth testing and 2D texturing enabled and the
// texture slots loaded.
void drawScene();
