/*
 * Decides from the times and signals passed in when the watched program must end, and how. The
 * main thread's steps move the state or its deadline, and do nothing in a state they do not fit;
 * signalSeen and timeHasCome return a verdict that the caller must carry out. Nothing here locks,
 * so calls from different threads need the caller's mutex.
 */
#include "WatchStates.h"

WatchStates::WatchStates(long long boundMs, long long graceMs, long long nowMs)
    : boundMs_(boundMs), graceMs_(graceMs), boundDue_(nowMs + boundMs)
{
}

long long WatchStates::nextDeadline() const
{
    switch (state_) {
    case WatchState::starting:
        return boundDue_;
    case WatchState::quitting:
        return graceDue_;
    default:
        return -1;
    }
}

void WatchStates::pauseBound()
{
    if (state_ == WatchState::starting)
        boundDue_ = -1;
}

void WatchStates::resumeBound(long long nowMs)
{
    if (state_ == WatchState::starting)
        boundDue_ = nowMs + boundMs_;
}

void WatchStates::endStartUp()
{
    if (state_ == WatchState::starting)
        state_ = WatchState::running;
}

void WatchStates::endGrace()
{
    if (state_ == WatchState::running || state_ == WatchState::quitting)
        state_ = WatchState::leaving;
}

void WatchStates::progressMade(long long nowMs)
{
    if (state_ == WatchState::quitting)
        graceDue_ = nowMs + graceMs_;
}

void WatchStates::cannotWatch()
{
    if (state_ == WatchState::starting)
        state_ = WatchState::unwatched;
}

WatchVerdict WatchStates::signalSeen(int signalNumber, long long nowMs)
{
    if (state_ != WatchState::running) {
        // During start-up, a second signal, or one on the way out: at once.
        state_ = WatchState::leaving;
        return WatchVerdict::endAsSignalled;
    }
    state_ = WatchState::quitting;
    quitSignal_ = signalNumber;
    graceDue_ = nowMs + graceMs_;
    return WatchVerdict::goOn;
}

WatchVerdict WatchStates::timeHasCome(long long nowMs)
{
    const long long due = nextDeadline();
    // The deadline itself counts as due: a bound of 30000 begun at 1000 goes on at 30999 and ends
    // at 31000.
    if (due < 0 || nowMs < due)
        return WatchVerdict::goOn;
    // Taken before state_ is overwritten, as only the old state tells which deadline ran out.
    const bool boundRanOut = state_ == WatchState::starting;
    state_ = WatchState::leaving;
    return boundRanOut ? WatchVerdict::leaveOverBound : WatchVerdict::endAfterGrace;
}
