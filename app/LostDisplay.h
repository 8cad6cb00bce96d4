#pragma once

// Makes the program leave at once, with one line of its own on standard
// error and status 1, when its connection to the display breaks (the X
// server or the Wayland compositor ended, or the connection was cut).
//
// On X, Xlib would otherwise call exit(1) from inside SDL's event polling,
// and the exit handlers' SDL calls on the dead connection then crash (the
// classic SDL 1.2, which has already dropped its display) or spin for ever
// (the compatibility layer over SDL 2). On Wayland, SDL 2 turns the broken
// connection into an ordinary quit request, and a decoration plugin built
// on GTK ends the process from inside SDL's event handling with a line of
// its own. With the display gone there is nothing left to release: the
// grab, the cursor and the window went with it.
//
// Call it once SDL's window is up, after SDL has set its own handlers.
void leaveAtOnceWhenDisplayLost();

// Leaves as above if the connection has already broken; returns otherwise.
// For the places that would treat the broken connection as something else:
// before SDL's event handling reads from it, and at a quit request.
void leaveNowIfDisplayLost();
