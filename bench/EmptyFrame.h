#pragma once

// The cheapest frame the window can present: clears colour and depth and
// swaps, nothing drawn. Needs a current OpenGL context in an SDL window.
void drawEmptyFrame();
