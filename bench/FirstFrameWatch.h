#pragma once

#include <X11/Xlib.h>

// Starts `program` (no arguments, the working directory inherited) and
// watches the display from outside: the first presented frame is the first
// moment at which a pixel that is not black shows in three rows across the
// window the program mapped (a quarter, a half and three quarters of its
// height). Both sides of the start-up comparison go through this one
// detector. Returns the milliseconds from just before the program was
// started to that moment, or a negative value when no window showed content
// within 30 s or the program died first. Ends the program before returning.
//
// Needs `display` open on a server whose root window is black (Xvfb's is),
// with no other client mapping windows meanwhile.
double timeToFirstFrame(Display* display, const char* program);
