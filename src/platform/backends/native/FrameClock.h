#pragma once

namespace Platform {

// What may end a frame loop's wait before its time.
enum class WakeOn {
    Timeout, // only the time
    Input,   // also any event (input, the window, quitting)
};

// The time and the waits of the window's frame loop, so that tests can run it on a clock of
// their own.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since an arbitrary start.
    virtual double Now() = 0;
    // Waits for `seconds`, or less where `wake` lets an event end it.
    virtual void Wait(double seconds, WakeOn wake) = 0;
};

// SDL's performance counter and waits. A wait is rounded up to whole milliseconds, SDL's unit,
// so that the next frame is never early.
class SdlFrameClock final : public FrameClock {
public:
    double Now() override;
    void Wait(double seconds, WakeOn wake) override;
};

} // namespace Platform
