#pragma once

// The display system under SDL's video driver, for the few things the
// program does differently on each. Needs SDL video up.
enum class DisplaySystem { x11, wayland, other };

DisplaySystem displaySystemInUse();
