#pragma once

// Clears colour and depth, loads the identity into the modelview matrix,
// applies the camera's view, draws the scene, flushes and swaps the buffers.
// Needs the OpenGL window of start-up and theCamera set.
void drawFrame();
