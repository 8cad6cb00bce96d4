#pragma once

// The Wayland side of the start-up comparison: starts `program` (no
// arguments, the working directory and environment inherited) with the
// Wayland client library tracing its requests (WAYLAND_DEBUG=client, on a
// pipe of the watch's own), and takes for the first presented frame the
// program's first frame committed on the window's own surface (the one given
// a toplevel role): the second commit there that carries a buffer, as the
// SDL 1.2 compatibility layer presents a black one as it opens the window.
// Decorations and cursors, on surfaces of their own, do not count. Both sides of the comparison go through this one detector.
// Returns the milliseconds from just before the program was started to
// that commit's trace line, or a negative value when none came within 30 s
// or the program died first. Ends the program before returning.
double timeToFirstWaylandFrame(const char* program);
