"""The real program in a desktop session of the test's own (with-mutter):
input through the compositor's remote-desktop interface, as a user's devices
give it, and the program's own screenshots (key p) read back.

For Python 3 with PyGObject (python3-gi, gir1.2-glib-2.0)."""

import os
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


class MutterInput:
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

    def tap(self, name):
        self.press(name)
        time.sleep(0.05)
        self.release(name)

    def wheel(self, notches):
        """Wheel notches: negative ones roll it up, away from the user."""
        self._call("NotifyPointerAxisDiscrete", "(ui)", 0, notches)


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


class Program:
    """The real program (or its launcher) started in `directory`, with its
    standard output and error in files there."""

    def __init__(self, command, directory, environment):
        self.directory = directory
        self._shot = os.path.join(directory, "test.bmp")
        with open(os.path.join(directory, "stdout.txt"), "wb") as out, \
                open(os.path.join(directory, "stderr.txt"), "wb") as err:
            self._process = subprocess.Popen(command, cwd=directory, env=environment,
                                             stdin=subprocess.DEVNULL, stdout=out, stderr=err)

    def running(self):
        return self._process.poll() is None

    def wait(self, limit):
        """The exit status, or None if it still runs after `limit` seconds."""
        try:
            return self._process.wait(limit)
        except subprocess.TimeoutExpired:
            return None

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
        """Screenshots until two in a row are equal (and differ from
        `differing_from`, when given): the view once it has come to rest.
        None when it did not. The program reads its picture from the frame
        buffer that it is about to draw into, and on Wayland that is one of
        several that take turns, holding a frame some passes old: the
        screenshots are taken far enough apart for every one of them to
        have been drawn again in between."""
        previous = [self.screenshot(keys)]

        def rested():
            time.sleep(0.2)
            latest = self.screenshot(keys)
            settled = latest is not None and latest == previous[0] and latest != differing_from
            previous[0] = latest
            return latest if settled else None
        return poll_until(rested, limit, every=0)
