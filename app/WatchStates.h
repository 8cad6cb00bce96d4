#pragma once

// The watch's states and the one place each changes: what the watch thread
// (Watch.cpp) does with a quit signal and with the time, as a plain value
// that sees no clock, thread or signal of its own. Times are milliseconds
// on one monotonic clock, handed in by the caller.
//
//   starting --endStartUp--> running --signal--> quitting
//       |                       |                   |
//       +--signal, bound due----+--endGrace---------+--signal, grace due,
//       |                                           |  endGrace
//       v                                           v
//     (the program ends)                          leaving
//
// starting has the start-up bound, which can be paused and resumed; quitting
// has the quit grace, which runs again from each sign of progress the main
// thread gives on its way out: it ends a program that hangs, not one that
// quits slowly on a busy machine. Each deadline belongs to its state alone, so no step
// of the main thread can erase the grace that a signal has set.
// unwatched is where the watch could not start: no signal is taken over, so
// each keeps its default action, and nothing is bounded.

enum class WatchState { starting, running, quitting, leaving, unwatched };

// What the watch thread must do after a step.
enum class WatchVerdict {
    goOn,
    // End the process as the signal's default action does.
    endAsSignalled,
    // Leave with the start-up bound's line and status 1.
    leaveOverBound,
    // Say that the program made no progress for the grace, then end as the
    // quit signal's default action does.
    endAfterGrace,
};

class WatchStates {
public:
    // In starting, the bound running from `nowMs`.
    WatchStates(long long boundMs, long long graceMs, long long nowMs);

    WatchState state() const { return state_; }

    // The signal that asked the running program to quit, 0 before any.
    int quitSignal() const { return quitSignal_; }

    // When the watch must next look at the time (timeHasCome), or -1 for
    // never: the bound's end while starting and not paused, the grace's
    // while quitting.
    long long nextDeadline() const;

    // The main thread's steps. The bound's pause and resume act while
    // starting alone, and resuming gives the bound its whole length again.
    void pauseBound();
    void resumeBound(long long nowMs);
    // starting to running; nothing in any other state.
    void endStartUp();
    // The program's own way out is done: running or quitting to leaving,
    // so that nothing bounds what the C runtime still does.
    void endGrace();
    // starting to unwatched.
    void cannotWatch();
    // The main thread is still on its way: while quitting, the grace runs
    // whole again from `nowMs`.
    void progressMade(long long nowMs);

    // The watch thread's steps.
    WatchVerdict signalSeen(int signalNumber, long long nowMs);
    WatchVerdict timeHasCome(long long nowMs);

private:
    long long boundMs_;
    long long graceMs_;
    WatchState state_ = WatchState::starting;
    // The bound's end, -1 while paused; for starting alone.
    long long boundDue_;
    // The grace's end; for quitting alone.
    long long graceDue_ = -1;
    int quitSignal_ = 0;
};
