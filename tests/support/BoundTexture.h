#pragma once

#include "TestWindow.h"

// Level 0 of the texture bound to GL_TEXTURE_2D, as OpenGL holds it: RGBA
// bytes, first row first (the row that t = 0 samples). Needs a current
// OpenGL context.
Picture boundLevelZero();
