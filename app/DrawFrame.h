#pragma once

// Clears colour and depth, loads the identity into the modelview matrix,
// applies the camera's view, draws the scene, flushes and swaps the buffers.
// Needs the OpenGL window of start-up and theCamera set.
void drawFrame();

// drawFrame, with the frame saved to `screenshotPath` once drawn and before
// the swap shows it (saveScreenshot, reading the buffer it was drawn in,
// whose contents the swap leaves undefined); a failed save changes nothing.
void drawFrameAndSave(const char* screenshotPath);
