#pragma once

#include "TestWindow.h"

#include <string>
#include <utility>

// A client of its own on the X server named by DISPLAY, sending input the
// way a user's devices do (XTest) and looking at the windows as a window
// manager would. Xlib stays out of this header: its macros (None, Bool,
// Status...) break code that includes it, GoogleTest's among others.
class XSession {
public:
    using WindowId = unsigned long;  // an X window; 0 is none

    struct Geometry {
        int x, y;  // the window's top left on the screen
        int width, height;
    };

    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // False when the X server cannot be reached.
    bool ok() const { return display_ != nullptr; }

    // Puts the pointer at (x, y) on the screen, as a jump of the user's own.
    void warpPointer(int x, int y);
    std::pair<int, int> pointerPosition() const;
    // A relative motion of the mouse, by (dx, dy) pixels.
    void movePointerBy(int dx, int dy);
    // keysymName as X names it: "p", "z", "Escape", "Shift_L".
    void pressKey(const std::string& keysymName);
    void releaseKey(const std::string& keysymName);
    void tapKey(const std::string& keysymName);
    // A press and release of mouse button `button` (4: wheel up, 5: down).
    void clickButton(unsigned button);

    // The first window, searched depth first from the root, whose WM_NAME
    // is `name`; 0 when there is none.
    WindowId findWindowNamed(const std::string& name) const;
    Geometry geometry(WindowId window) const;
    // What the window shows on the screen, opaque, top row first; width 0
    // when it cannot be read.
    Picture contents(WindowId window) const;
    // Asks the window to close, as a window manager's close button does: a
    // WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
    void sendDeleteWindow(WindowId window);

private:
    void* display_;  // the Display*
};
