#include "LostDisplay.h"

#include "DisplaySystem.h"
#include "LostDisplayOn.h"

namespace {

DisplaySystem displaySystem = DisplaySystem::other;

}  // namespace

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
