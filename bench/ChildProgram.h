#pragma once

#include <sys/types.h>

// The program under watch, as a child process of the watch.

// Whether `child` has ended (and is reaped).
bool hasExited(pid_t child);

// Ends `child`: SIGTERM first, which the running program turns into
// SDL_QUIT so that it leaves through its own quit path, then SIGKILL after
// 5 s.
void endProgram(pid_t child);
