"""The real program in a desktop session of the test's own (with-mutter,
with-sway or with-kwin): input as a user's devices give it, through the
compositor's own interfaces, and the program's own screenshots (key p) read
back.

For Python 3 with PyGObject (python3-gi, gir1.2-glib-2.0)."""

import ctypes
import ctypes.util
import os
import signal
import struct
import subprocess
import time

from gi.repository import Gio, GLib

KEYSYMS = {
    "p": 0x70,
    "z": 0x7A,
    "Escape": 0xFF1B,
    "Shift_L": 0xFFE1,
    "Alt_L": 0xFFE9,
    "F4": 0xFFC1,
}

# The caption of the program's window (app/StartUp.cpp).
CAPTION = "SDL GL Application"
_SERVICE = "org.gnome.Mutter.RemoteDesktop"
_SESSION = "org.gnome.Mutter.RemoteDesktop.Session"


def poll_until(condition, limit, every=0.05):
    """Checks condition until it gives something true or limit seconds have
    passed; the last check comes after the limit. Its last result."""
    deadline = time.monotonic() + limit
    while True:
        result = condition()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(every)


class XKeyboard:
    """The X server's view of the keys, for a program on the X route. The
    classic SDL 1.2 takes a key's release that the X server stamped less
    than 2 ms before a press of the same key for the key's auto-repeat, and
    drops both: the press makes no key-down. A busy X server can take a
    virtual device's release and the next press together, and stamp them
    alike; so a key goes down again only once the server has had its
    release, and a little later, as a hand would do it. Each look is a
    connection of its own, so that a server that has gone ends nothing
    here."""

    def __init__(self):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x.XStringToKeysym.restype = ctypes.c_ulong
        self._x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    def ready_to_press(self, name):
        """Returns once the X server has `name` up (at most 5 s), 10 ms
        after it saw so; at once where no X server answers."""
        display = self._x.XOpenDisplay(None)
        if not display:
            return
        try:
            code = self._x.XKeysymToKeycode(display, self._x.XStringToKeysym(name.encode()))
            keys = ctypes.create_string_buffer(32)

            def up():
                self._x.XQueryKeymap(display, keys)
                return not keys.raw[code // 8] & (1 << (code % 8))
            poll_until(up, 5, every=0.002)
        finally:
            self._x.XCloseDisplay(display)
        time.sleep(0.01)


# The X keyboard, once the program is on the X route (keys_through_x).
_x_keyboard = None


def keys_through_x():
    """The program takes its keys from the X server: from now on a key
    goes down again only once the server has had its release."""
    global _x_keyboard
    if _x_keyboard is None:
        _x_keyboard = XKeyboard()


def ready_to_press(name):
    if _x_keyboard is not None:
        _x_keyboard.ready_to_press(name)


class PressesAndReleases:
    """Keys pressed and released one at a time, through `press` and
    `release`; a key is pressed again once the X server, if any, has had
    its release (ready_to_press)."""

    def tap(self, name):
        ready_to_press(name)
        self.press(name)
        time.sleep(0.05)
        self.release(name)

    def hold_through_shots(self, name, seconds, while_held):
        """Presses `name`, presses p, calls while_held(), then, `seconds`
        later, presses p again and releases `name`. The time
        (time.monotonic) before which that second p was not sent."""
        ready_to_press(name)
        self.press(name)
        self.tap("p")
        while_held()
        not_before = time.monotonic() + seconds
        time.sleep(seconds)
        self.tap("p")
        self.release(name)
        return not_before


class MutterInput(PressesAndReleases):
    """A remote-desktop session on the session bus: a keyboard and a mouse
    of their own. mutter makes each device at its first use, and the first
    key press, which makes the keyboard, is lost: both are used once here.
    The pointer then stands at the top-left corner of the screen."""

    def __init__(self):
        self._bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        # The service appears a little after the session's other clients start.
        self._path = poll_until(self._create_session, 20)
        if not self._path:
            raise RuntimeError("no remote-desktop session from mutter")
        self._call("Start")
        self.tap("Shift_L")
        self.move(-100000, -100000)

    def _create_session(self):
        try:
            reply = self._bus.call_sync(_SERVICE, "/org/gnome/Mutter/RemoteDesktop", _SERVICE,
                                        "CreateSession", None, None, 0, -1, None)
            return reply.unpack()[0]
        except GLib.Error:
            return None

    def _call(self, method, signature=None, *arguments):
        parameters = GLib.Variant(signature, arguments) if signature else None
        self._bus.call_sync(_SERVICE, self._path, _SESSION, method, parameters, None, 0, -1, None)

    def move(self, dx, dy):
        """A relative motion of the mouse; the pointer stops at the screen's
        edges, the window's pointer lock aside."""
        self._call("NotifyPointerMotionRelative", "(dd)", float(dx), float(dy))

    def sweep(self, dx, dy, steps):
        """The motion (dx, dy) in `steps` equal moves, as a hand makes it."""
        for _ in range(steps):
            self.move(dx / steps, dy / steps)
            time.sleep(0.01)

    def place(self, x, y):
        """Puts an unlocked pointer at (x, y) on the screen."""
        self.move(-100000, -100000)
        self.move(x, y)

    def press(self, name):
        self._call("NotifyKeyboardKeysym", "(ub)", KEYSYMS[name], True)

    def release(self, name):
        self._call("NotifyKeyboardKeysym", "(ub)", KEYSYMS[name], False)

    def wheel(self, notches):
        """Wheel notches: negative ones roll it up, away from the user."""
        self._call("NotifyPointerAxisDiscrete", "(ui)", 0, notches)

    def close(self):
        pass

    def close_focused_window(self):
        """mutter's own key for closing the focused window, Alt+F4."""
        self.press("Alt_L")
        self.tap("F4")
        self.release("Alt_L")


class WaylandDevices(PressesAndReleases):
    """Input devices of the test's own on a Wayland compositor, a pointer
    and a keyboard kept for the whole session
    (tests/support/wayland/WaylandInput.c, at `program`), which it drives
    one command a line. The pointer then stands at the top-left corner of
    the screen."""

    def __init__(self, program, screen):
        self._devices = subprocess.Popen([program, str(screen[0]), str(screen[1])],
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            if self._devices.stdout.readline() != "ok\n":
                raise RuntimeError("no input devices of the test's own on the compositor")
            self.place(0, 0)
        except BaseException:
            WaylandDevices.close(self)
            raise

    def close(self):
        self._devices.kill()
        self._devices.wait()

    def _send(self, command):
        self._devices.stdin.write(command + "\n")
        self._devices.stdin.flush()
        if self._devices.stdout.readline() != "ok\n":
            raise RuntimeError("the input devices failed at: " + command)

    def move(self, dx, dy):
        self._send("move %r %r" % (float(dx), float(dy)))

    def sweep(self, dx, dy, steps):
        for _ in range(steps):
            self.move(dx / steps, dy / steps)
            time.sleep(0.01)

    def place(self, x, y):
        self._send("place %d %d" % (x, y))

    def wheel(self, notches):
        self._send("wheel %d" % notches)

    def press(self, name):
        self._send("key %d 1" % KEY_CODES[name])

    def release(self, name):
        self._send("key %d 0" % KEY_CODES[name])


class SwayInput(WaylandDevices):
    """On sway: wlroots' virtual pointer and virtual keyboard."""

    def close_focused_window(self):
        subprocess.run(["swaymsg", "-q", "kill"], check=True)


# The Linux input event codes of the keys the tests press, which the
# keyboards of tests/support/wayland/WaylandInput.c take.
KEY_CODES = {
    "Escape": 1,
    "p": 25,
    "Shift_L": 42,
    "z": 44,
    "Alt_L": 56,
    "F4": 62,
}


class KWinInput(WaylandDevices):
    """On KWin: a pointer and a keyboard through KWin's fake input, which
    KWin adds to its own seat."""

    def close_focused_window(self):
        """KWin's own key for closing the focused window, Alt+F4."""
        self.press("Alt_L")
        self.tap("F4")
        self.release("Alt_L")


class XInput:
    """On a plain X server (with-xvfb, no compositor): xdotool's XTEST keys
    and pointer."""

    def tap(self, name):
        ready_to_press(name)
        subprocess.run(["xdotool", "key", name], check=True)

    def move(self, dx, dy):
        subprocess.run(["xdotool", "mousemove_relative", "--", str(int(dx)), str(int(dy))], check=True)

    def place(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def close(self):
        pass


def compositor():
    """The name of the session's compositor, mutter, sway or kwin_wayland,
    or of the plain X server, Xvfb."""
    pid = os.environ.get("COMPOSITOR_PID") or os.environ["XVFB_PID"]
    with open("/proc/%s/comm" % pid) as f:
        return f.read().strip()


def session_input(screen, program_on_x=False):
    """The input of the session the test runs in, for a program on the X
    route (Xwayland's) or not."""
    if program_on_x:
        keys_through_x()
    name = compositor()
    if name == "sway":
        return SwayInput(os.environ["FLYTHROUGH_WAYLAND_INPUT"], screen)
    if name == "kwin_wayland":
        return KWinInput(os.environ["FLYTHROUGH_WAYLAND_INPUT"], screen)
    if name == "Xvfb":
        keys_through_x()
        return XInput()
    return MutterInput()


def read_bmp(path):
    """The picture of an uncompressed 24- or 32-bit BMP file as (width,
    height, RGB bytes top row first), or None while it is not whole."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if len(data) < 54 or data[:2] != b"BM":
        return None
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    depth, = struct.unpack_from("<H", data, 28)
    if depth not in (24, 32) or width <= 0 or height == 0:
        return None
    step = depth // 8
    pitch = (width * step + 3) & ~3
    if len(data) < offset + pitch * abs(height):
        return None
    rows = []
    for y in range(abs(height)):
        row_index = abs(height) - 1 - y if height > 0 else y
        row = data[offset + row_index * pitch: offset + row_index * pitch + width * step]
        rgb = bytearray(width * 3)
        rgb[0::3] = row[2::step]
        rgb[1::3] = row[1::step]
        rgb[2::3] = row[0::step]
        rows.append(bytes(rgb))
    return width, abs(height), b"".join(rows)


def _default_signals():
    # What a user's shell gives a program it starts: SIGINT and SIGTERM at
    # their default actions, whatever the test inherited.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)


class Program:
    """The real program (or its launcher) started in `directory`, with its
    standard output and error in files there."""

    def __init__(self, command, directory, environment):
        self.directory = directory
        self._shot = os.path.join(directory, "test.bmp")
        with open(os.path.join(directory, "stdout.txt"), "wb") as out, \
                open(os.path.join(directory, "stderr.txt"), "wb") as err:
            self._process = subprocess.Popen(command, cwd=directory, env=environment,
                                             stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                             preexec_fn=_default_signals)

    @property
    def pid(self):
        return self._process.pid

    def running(self):
        return self._process.poll() is None

    def wait(self, limit):
        """The exit status, or None if it still runs after `limit` seconds."""
        try:
            return self._process.wait(limit)
        except subprocess.TimeoutExpired:
            return None

    def send_signal(self, number):
        if self.running():
            self._process.send_signal(number)

    def kill(self):
        if self.running():
            self._process.kill()
            self._process.wait()

    def standard_error(self):
        with open(os.path.join(self.directory, "stderr.txt"), errors="replace") as f:
            return f.read()

    def screenshot(self, keys, limit=5):
        """Presses p and reads the test.bmp it writes; None if none came."""
        try:
            os.remove(self._shot)
        except FileNotFoundError:
            pass
        keys.tap("p")
        return poll_until(lambda: read_bmp(self._shot), limit)

    def wait_until_up(self, keys, limit=30):
        """Presses p until a screenshot comes, which the program takes only
        once its start-up is over and its window has the keyboard. The
        picture, or None when the program did not come up."""
        def shot():
            if not self.running():
                return "ended"
            return self.screenshot(keys, 0.5)
        picture = poll_until(shot, limit, every=0)
        return picture if picture and picture != "ended" else None

    def view(self, keys, differing_from=None, limit=20):
        """The view once the input sent before has come to rest. The input
        came before the key p, so the first screenshot shows it: None when
        it equals `differing_from` (when given). A view that goes on moving
        by itself (the wheel's climb) is followed by screenshots, each of a
        later frame, until two in a row are equal; None when it did not
        come to rest."""
        previous = [self.screenshot(keys)]
        if previous[0] is None or previous[0] == differing_from:
            return None

        def rested():
            latest = self.screenshot(keys)
            settled = latest is not None and latest == previous[0]
            previous[0] = latest
            return latest if settled else None
        return poll_until(rested, limit, every=0)
