#pragma once

// Makes the program leave at once, with one line on standard error and
// status 1, when its connection to the X display breaks (the server ended
// or the connection was cut). Xlib would otherwise call exit(1) from inside
// SDL's event polling, and the exit handlers' SDL calls on the dead
// connection then crash (the classic SDL 1.2, which has already dropped its
// display) or spin for ever (the compatibility layer over SDL 2). With the
// display gone there is nothing left to release: the grab, the cursor and the
// window went with it. Call it once SDL's window is up, after SDL has set
// its own handler.
void leaveAtOnceWhenDisplayLost();
