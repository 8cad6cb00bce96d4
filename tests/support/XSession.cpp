/*
 * Drives an X server over a connection of its own: it injects pointer, key and button events,
 * finds windows by name and reads their place and pixels. A test checks ok() first, since the
 * other methods use the connection without testing it, then usually gets an id from
 * findWindowNamed and passes it to geometry, contents or sendDeleteWindow. The input methods end
 * in XSync, so the server has processed their requests by the time they return.
 */
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// Windows of other clients come and go while they are looked at; the
// default handler would end the test on the first BadWindow.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Tests the window itself before its children, so a parent wins over a descendant of the same
// name.
XSession::WindowId findBelow(Display* display, Window window, const std::string& name)
{
    char* windowName = nullptr;
    if (XFetchName(display, window, &windowName) && windowName) {
        const bool found = name == windowName;
        // Xlib allocated the name, so it is freed before either way out.
        XFree(windowName);
        if (found)
            return window;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // A window that closed during the search ends up here, and the caller's loop goes on to the
    // next sibling.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    XSession::WindowId found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = findBelow(display, children[i], name);
    if (children)
        XFree(children);
    return found;
}

}  // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr))
{
    // Xlib keeps one error handler for the whole process, so this also covers other connections
    // and stays in place after the session ends.
    XSetErrorHandler(ignoreError);
}

XSession::~XSession()
{
    if (display_)
        XCloseDisplay(asDisplay(display_));
}

void XSession::warpPointer(int x, int y)
{
    Display* display = asDisplay(display_);
    // With None as the source window the jump does not depend on where the pointer was, and x and
    // y count from the root window's corner.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}

std::pair<int, int> XSession::pointerPosition() const
{
    Display* display = asDisplay(display_);
    Window root, child;
    int rootX = 0, rootY = 0, windowX, windowY;
    unsigned mask;
    // Xlib fills in all of these outputs, but just the root coordinates are used, which are screen
    // positions.
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                  &windowY, &mask);
    return {rootX, rootY};
}

void XSession::movePointerBy(int dx, int dy)
{
    // The last argument is a delay in milliseconds; CurrentTime is 0, so the motion happens at
    // once.
    XTestFakeRelativeMotionEvent(asDisplay(display_), dx, dy, CurrentTime);
    XSync(asDisplay(display_), False);
}

void XSession::pressKey(const std::string& keysymName)
{
    Display* display = asDisplay(display_);
    // XTest presses physical keys, so the name becomes a keysym and then the key code that carries
    // it in the server's current layout. No modifier is added: "P" does not hold Shift down.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(keysymName.c_str())),
                      True, CurrentTime);
    XSync(display, False);
}

void XSession::releaseKey(const std::string& keysymName)
{
    Display* display = asDisplay(display_);
    // Has to name the same key as the press, which the server otherwise goes on treating as held.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(keysymName.c_str())),
                      False, CurrentTime);
    XSync(display, False);
}

void XSession::tapKey(const std::string& keysymName)
{
    pressKey(keysymName);
    releaseKey(keysymName);
}

void XSession::clickButton(unsigned button)
{
    Display* display = asDisplay(display_);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

XSession::WindowId XSession::findWindowNamed(const std::string& name) const
{
    Display* display = asDisplay(display_);
    return findBelow(display, DefaultRootWindow(display), name);
}

XSession::Geometry XSession::geometry(WindowId window) const
{
    Display* display = asDisplay(display_);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Geometry geometry{0, 0, attributes.width, attributes.height};
    Window child;
    // The position in attributes is relative to the parent, which may be a window manager's frame,
    // so the window's own origin is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.x,
                          &geometry.y, &child);
    return geometry;
}

Picture XSession::contents(WindowId window) const
{
    Display* display = asDisplay(display_);
    const Geometry size = geometry(window);
    Picture picture;
    // The server refuses windows that are unmapped or partly off the screen; with errors ignored,
    // that arrives here as a null image.
    XImage* image = XGetImage(display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.width = size.width;
    picture.height = size.height;
    picture.rgba.reserve(static_cast<size_t>(size.width) * size.height * 4);
    // XGetPixel and the masks take care of the visual's own pixel layout.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // Shifts the mask down to bit 0 and counts the steps, then scales the channel to 0..255.
        // For mask 0xf800 the shift is 11 and the mask becomes 31, so a value of 16 gives 16 * 255
        // / 31 = 131. A zero mask skips the loop and gives 0.
        unsigned shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<uint8_t>(((pixel >> shift) & mask) * 255 / (mask ? mask : 1));
    };
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.rgba.insert(picture.rgba.end(),
                                {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                 channel(pixel, image->blue_mask), 255});
        }
    // Frees the pixel data along with the image structure.
    XDestroyImage(image);
    return picture;
}

void XSession::sendDeleteWindow(WindowId window)
{
    Display* display = asDisplay(display_);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the server treat the data as the long values filled in below: the protocol
    // first, then a timestamp.
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, whatever
    // events it selected.
    XSendEvent(display, window, False, NoEventMask, &message);
    XSync(display, False);
}
