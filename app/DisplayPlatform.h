#pragma once

// What each display system gives the seam of DisplaySystem.h, one file each
// (X11Display.cpp, WaylandDisplay.cpp); DisplaySystem.cpp picks the one in
// use and asks it. Not for the rest of the program.
struct DisplayPlatform {
    // SDL's name for the video driver on this system.
    const char* driverName;
    // Before SDL_Init: SDL settings of the system's own, each only where the
    // user has not set it.
    void (*prepare)();
    // Starts watching the connection (DisplaySystem.h, watchForLostDisplay);
    // called before SDL_Init and again once the window is up.
    void (*watch)();
    // Leaves as leaveWithLine does if the connection has broken, seen
    // without waiting; returns otherwise.
    void (*leaveIfLost)();
    // Leaves as leaveWithLine does if the display has gone, asking it where
    // the connection need not show that yet; returns where the display is
    // there, or does not answer within a second.
    void (*leaveIfGone)();
    // The system handles every request sent so far (before SDL's pump).
    void (*settle)();
};

extern const DisplayPlatform x11Platform;
extern const DisplayPlatform waylandPlatform;

// Writes `line` on standard error and ends the process with status 1, with
// async-signal-safe calls alone: it runs wherever the display was found
// lost, inside Xlib or SDL or on the watch thread. Of two threads that call
// it, the first writes its line and the second waits for the end.
[[noreturn]] void leaveWithLine(const char* line);

// Has the watch thread leave with `line` (as leaveWithLine) as soon as
// `socket` hangs up or fails; the socket is the platform's and stays open.
// One socket at a time: a later call replaces it.
void leaveWhenHungUp(int socket, const char* line);
