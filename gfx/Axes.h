#pragma once

// Draws the axes of the current frame as lines `scale` long: X red, Y green,
// Z blue. Leaves every piece of OpenGL state as it found it. Needs a current
// OpenGL context.
void drawAxes(double scale);
