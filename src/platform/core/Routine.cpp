/*
 * Turns each co_await into a wait recorded in the promise, which a scheduler then polls. Resume
 * stores the current clocks and runs the coroutine; the await_transform overloads compute the next
 * deadline from those clocks; Ready compares that deadline with later ones.
 */
#include "platform/core/Routine.h"

namespace Platform {

co::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::GameTime;
    // Counted from the clock of the latest Resume: at 10.0, waiting 0.5 seconds gives 10.5.
    until = gameNow + static_cast<double>(w.seconds);
    return {};
}

co::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealTime;
    until = realNow + static_cast<double>(w.seconds);
    return {};
}

co::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    readyFrame = frameNow + 1;
    return {};
}

co::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = Wait::EndOfFrame;
    // Asked for during the end-of-frame pass itself, it means the next frame's end.
    readyFrame = inEndOfFrame ? frameNow + 1 : frameNow;
    return {};
}

co::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Condition;
    condition = std::move(w.condition);
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old coroutine frame is owned here and would leak if merely overwritten.
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

bool Routine::Ready(double gameNow, double realNow, long frame, bool endOfFrame) const {
    // This also covers an empty handle, which has no promise to read.
    if (Done()) {
        return false;
    }
    const promise_type& p = handle.promise();
    switch (p.wait) {
    // The state before the first Resume; afterwards a suspended routine has set another wait or
    // finished.
    case Wait::None:
        return !endOfFrame;
    case Wait::GameTime:
        return !endOfFrame && gameNow >= p.until;
    case Wait::RealTime:
        return !endOfFrame && realNow >= p.until;
    case Wait::Frame:
        return !endOfFrame && frame >= p.readyFrame;
    case Wait::EndOfFrame:
        return endOfFrame && frame >= p.readyFrame;
    case Wait::Condition:
        // An empty condition never becomes ready, as calling it would throw.
        return !endOfFrame && p.condition && p.condition();
    }
    return false;
}

void Routine::Resume(double gameNow, double realNow, long frame, bool endOfFrame) {
    promise_type& p = handle.promise();
    p.gameNow = gameNow;
    p.realNow = realNow;
    p.frameNow = frame;
    p.inEndOfFrame = endOfFrame;
    // Must precede the resume, since the coroutine sets its next wait while running.
    p.wait = Wait::None;
    handle.resume();
}

} // namespace Platform
