#include "DisplayPlatform.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const lostLine = "flythrough: lost the connection to the Wayland display\n";

// A connection of the program's own to the compositor, which never speaks:
// it breaks when the compositor goes, as SDL's does, and waiting on it
// takes nothing from SDL's event handling. -1 while there is none.
int watchedSocket = -1;

// Where the compositor listens, as Wayland clients find it: WAYLAND_DISPLAY
// is a socket name in XDG_RUNTIME_DIR ("wayland-0" when unset), or a path.
std::string compositorSocketPath()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        name = "wayland-0";
    if (name[0] == '/')
        return name;
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    return runtimeDirectory ? std::string(runtimeDirectory) + "/" + name : std::string();
}

int connectTo(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// How the window gets its title bar: through libdecor from the start. It
// asks for server-side decorations where the compositor offers them
// (zxdg_decoration_manager_v1: sway, KWin), draws its own through a plugin
// where the compositor declines or has none (mutter; KWin with no
// decoration plugin of its own), and draws none where it has no plugin
// either; the window comes up in every case. Left to itself, SDL 2 asks the
// compositor for server-side decorations directly and, when a KWin with no
// decoration plugin answers with client-side mode, unmaps the window to
// show it again through libdecor: that window is configured and never
// drawn, and SDL_SetVideoMode waits for it for ever. Where libdecor is not
// installed, SDL goes its own way as before. A user's own setting of the
// hint, or of SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR which comes before it, stands.
void prepare()
{
    setenv("SDL_VIDEO_WAYLAND_PREFER_LIBDECOR", "1", 0);
}

void watch()
{
    if (watchedSocket >= 0)
        return;
    watchedSocket = connectTo(compositorSocketPath());
    if (watchedSocket >= 0)
        leaveWhenHungUp(watchedSocket, lostLine);
    // Otherwise SDL reaches it some other way (WAYLAND_SOCKET), or not at
    // all and fails in SDL_Init: no watch.
}

// Asks for no events: poll still reports the hang-up and the errors, and
// never the data the compositor might send, which nothing reads.
void leaveIfLost()
{
    pollfd check{watchedSocket, 0, 0};
    if (watchedSocket >= 0 && poll(&check, 1, 0) == 1 && check.revents != 0)
        leaveWithLine(lostLine);
}

// Asks the compositor on the program's own connection, with a
// wl_display.sync, and waits for its answer: any message back says it is
// there; the hang-up or an error says it has gone. A look alone may come
// too early: the compositor's connections close one by one as it ends, so
// SDL's may have broken (and SDL made a quit request of it) while this one
// still stands for a moment. A connection already broken fails the send,
// or hangs up in the poll.
void leaveIfGone()
{
    if (watchedSocket < 0)
        return;
    // The request in the wire format, in the host's byte order as the
    // protocol has it: the object (wl_display, 1), the size in bytes and
    // the opcode (sync, 0), and the id of the callback it makes, the
    // first of the ids a client gives (one sync is ever asked for).
    const std::uint32_t sync[3] = {1, 12u << 16 | 0, 2};
    if (send(watchedSocket, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        leaveWithLine(lostLine);
    pollfd answer{watchedSocket, POLLIN, 0};
    const int answerLimitMs = 1000;
    if (poll(&answer, 1, answerLimitMs) != 1)
        return;
    char message[64];
    if ((answer.revents & POLLIN) == 0 || recv(watchedSocket, message, sizeof message, MSG_DONTWAIT) <= 0)
        leaveWithLine(lostLine);
}

void settle() {}

}  // namespace

const DisplayPlatform waylandPlatform{"wayland", prepare, watch, leaveIfLost, leaveIfGone, settle};
