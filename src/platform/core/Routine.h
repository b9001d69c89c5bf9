#pragma once

#include "platform/core/Coroutine.h"

#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// What a timed routine waits for between its steps: `co_await WaitForSeconds{0.4f};`.
struct WaitForSeconds {
    float seconds; // game time
};
struct WaitForSecondsRealtime {
    float seconds; // real time
};
struct NextFrame {};
struct EndOfFrame {};
// GCC 12 mishandles temporaries with a destructor in a co_await expression: a condition that
// captures by copy (a shared_ptr, a string) corrupts memory when written inline. Capture this
// or references, or name the WaitUntil first and await std::move of it.
struct WaitUntil {
    std::function<bool()> condition; // tested once per frame
};

// A component's logic that runs across frames, written as a coroutine returning Routine and
// started with Component::StartRoutine. It stops when its component is disabled or destroyed.
class Routine {
public:
    enum class Wait { None, GameTime, RealTime, Frame, EndOfFrame, Condition };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;  // GameTime / RealTime: the clock value to reach
        long readyFrame = 0; // Frame / EndOfFrame: the frame in which to resume
        std::function<bool()> condition;
        // Set by the engine before each resume, so awaiters can compute their deadlines.
        double gameNow = 0.0;
        double realNow = 0.0;
        long frameNow = 0;
        bool inEndOfFrame = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        co::suspend_always await_transform(WaitForSeconds w);
        co::suspend_always await_transform(WaitForSecondsRealtime w);
        co::suspend_always await_transform(NextFrame);
        co::suspend_always await_transform(EndOfFrame);
        co::suspend_always await_transform(WaitUntil w);
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    // Whether the routine's wait is over at this point of the frame.
    bool Ready(double gameNow, double realNow, long frame, bool endOfFrame) const;
    void Resume(double gameNow, double realNow, long frame, bool endOfFrame);

private:
    Handle handle;
};

} // namespace Platform
