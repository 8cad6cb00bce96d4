#pragma once

// Making the camera's grab leave the view alone. When the grab begins,
// SDL turns the pointer into relative motion; the classic SDL 1.2 measures
// its first relative motion from the last pointer position it knew, which
// for a pointer outside the window is stale by the pointer's whole position,
// so the first motion would turn the view by a hundred degrees or so. Both
// calls need SDL video and the window up.

// Before the grab: puts the pointer at the window's centre and lets SDL see
// it there, so that relative motion starts from where the pointer really is.
void centrePointerBeforeGrab();

// After the grab: takes out of the event queue every mouse-motion event the
// window has produced so far, the grab's own included, leaving the other
// events queued in order.
void discardMotionBeforeNow();
