#pragma once

#include <vector>

// Counts the frames that a program presents in a window, as the X server
// sees them: through a client of its own and the DAMAGE extension, with the
// server's time of each.
//
// Why this counts frames: Mesa's software rasteriser presents each buffer
// swap by putting the whole back buffer into the window it draws in, one
// PutImage or ShmPutImage request, and the server reports each such drawing
// as one damage report, to that window and to each window that contains it
// (the classic SDL 1.2 draws into a child of the window that bears the
// caption). Nothing else draws there while the program runs (no window
// manager, no other client). Drawing before the counter exists is not
// counted. Xlib stays out of this header, as in XSession.h.
class PresentedFrames {
public:
    // Starts counting for `window` (an X window id) on the display named by
    // DISPLAY. Watch one window only: a drawing in a child would be counted
    // again for its parent.
    explicit PresentedFrames(unsigned long window);
    ~PresentedFrames();
    PresentedFrames(const PresentedFrames&) = delete;
    PresentedFrames& operator=(const PresentedFrames&) = delete;

    // False when the server cannot be reached or has no DAMAGE extension.
    bool ok() const { return damage_ != 0; }

    // Frames presented since the counter was made. Reads what the server
    // has reported so far; call it often enough that the reports do not
    // pile up (a few hundred a call are fine).
    long count();
    // The server's time of each of those frames, in milliseconds, oldest
    // first: when the server drew it into the window.
    const std::vector<unsigned long>& times();
    // The server's time now, in milliseconds: a round trip, so every request
    // that another client had sent before this call is older.
    unsigned long serverTime();

private:
    void readReports();
    // Keeps the time of a damage report that ends a drawing; `event` is an
    // XEvent.
    void take(const void* event);

    void* display_;  // the Display*
    unsigned long damage_ = 0;
    unsigned long clockWindow_ = 0;  // a window of our own, for serverTime
    int eventBase_ = 0;
    std::vector<unsigned long> times_;
};
