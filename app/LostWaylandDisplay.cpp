#include "LostDisplayOn.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// A connection of the program's own to the compositor, which never speaks:
// it breaks when the compositor goes, as SDL's does, and waiting on it
// takes nothing from SDL's event handling. -1 while there is none.
int watchedSocket = -1;

// Set by the first thread to see the hang-up, so that one line is written.
std::atomic_flag reported = ATOMIC_FLAG_INIT;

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

// Asks for no events: poll still reports the hang-up and errors, and never
// the data the compositor might send, which nothing reads.
bool hungUp(int timeoutMs)
{
    pollfd watch{watchedSocket, 0, 0};
    return poll(&watch, 1, timeoutMs) == 1 && (watch.revents & (POLLHUP | POLLERR)) != 0;
}

[[noreturn]] void reportLostDisplay()
{
    if (reported.test_and_set()) {
        // The other thread is writing the line and ending the process.
        for (;;)
            pause();
    }
    leaveWithLine("flythrough: lost the connection to the Wayland display\n");
}

}  // namespace

void leaveAtOnceWhenWaylandDisplayLost()
{
    watchedSocket = connectTo(compositorSocketPath());
    if (watchedSocket < 0)
        return;  // SDL reached it some other way (WAYLAND_SOCKET): no watch
    std::thread([] {
        while (!hungUp(-1)) {
        }
        reportLostDisplay();
    }).detach();
}

void leaveNowIfWaylandDisplayLost()
{
    if (watchedSocket >= 0 && hungUp(0))
        reportLostDisplay();
}
