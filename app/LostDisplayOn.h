#pragma once

// The display systems' own halves of LostDisplay.h, one file each.

// Writes `line` on standard error and ends the process with status 1, with
// async-signal-safe calls alone: it runs wherever the display was found
// lost, inside Xlib or SDL or on a thread of its own.
[[noreturn]] void leaveWithLine(const char* line);

// Installs an Xlib I/O error handler that writes the line and ends with 1.
void leaveAtOnceWhenX11DisplayLost();

// Watches the compositor's socket from a thread of its own, which writes
// the line and ends with 1 as soon as the compositor hangs up.
void leaveAtOnceWhenWaylandDisplayLost();
// The same check without waiting, on the calling thread.
void leaveNowIfWaylandDisplayLost();
