#include "LostDisplay.h"

#include "DisplaySystem.h"
#include "LostDisplayOn.h"

#include <cstring>

#include <unistd.h>

namespace {

DisplaySystem displaySystem = DisplaySystem::other;

}  // namespace

void leaveWithLine(const char* line)
{
    const ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
    (void)written;  // nothing more to do if even that fails
    _exit(1);
}

void leaveAtOnceWhenDisplayLost()
{
    displaySystem = displaySystemInUse();
    switch (displaySystem) {
    case DisplaySystem::x11:
        leaveAtOnceWhenX11DisplayLost();
        return;
    case DisplaySystem::wayland:
        leaveAtOnceWhenWaylandDisplayLost();
        return;
    case DisplaySystem::other:
        return;
    }
}

void leaveNowIfDisplayLost()
{
    // Xlib's handler already runs at the first failed read or write.
    if (displaySystem == DisplaySystem::wayland)
        leaveNowIfWaylandDisplayLost();
}
