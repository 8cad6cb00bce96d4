#include "PresentedFrames.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

}  // namespace

PresentedFrames::PresentedFrames(unsigned long window) : display_(XOpenDisplay(nullptr))
{
    Display* display = asDisplay(display_);
    int errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase_, &errorBase))
        return;
    // Raw rectangles: one report for every drawing, however close together;
    // the other levels merge drawings that come before the report is read.
    damage_ = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
}

PresentedFrames::~PresentedFrames()
{
    // Closing frees the damage object, which may have gone with the window.
    if (display_)
        XCloseDisplay(asDisplay(display_));
}

long PresentedFrames::count()
{
    Display* display = asDisplay(display_);
    if (!ok())
        return frames_;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase_ + XDamageNotify)
            continue;
        // A drawing that covers several rectangles comes as a run of events,
        // all but the last marked `more`.
        if (!reinterpret_cast<const XDamageNotifyEvent&>(event).more)
            ++frames_;
    }
    return frames_;
}
