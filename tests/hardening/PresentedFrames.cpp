#include "PresentedFrames.h"

#include <X11/Xatom.h>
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
    // An unmapped window whose property changes bring the server's time.
    clockWindow_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, clockWindow_, PropertyChangeMask);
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

void PresentedFrames::take(const void* anEvent)
{
    const XEvent& event = *static_cast<const XEvent*>(anEvent);
    if (event.type != eventBase_ + XDamageNotify)
        return;
    // A drawing that covers several rectangles comes as a run of events, all
    // but the last marked `more`.
    const auto& report = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (!report.more)
        times_.push_back(report.timestamp);
}

void PresentedFrames::readReports()
{
    Display* display = asDisplay(display_);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        take(&event);
    }
}

long PresentedFrames::count()
{
    return static_cast<long>(times().size());
}

const std::vector<unsigned long>& PresentedFrames::times()
{
    if (ok())
        readReports();
    return times_;
}

unsigned long PresentedFrames::serverTime()
{
    if (!ok())
        return 0;
    Display* display = asDisplay(display_);
    const Atom clock = XInternAtom(display, "FLYTHROUGH_TEST_CLOCK", False);
    XChangeProperty(display, clockWindow_, clock, XA_INTEGER, 32, PropModeReplace, nullptr, 0);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify && event.xproperty.window == clockWindow_)
            return event.xproperty.time;
        take(&event);
    }
}
