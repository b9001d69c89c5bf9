#pragma once

namespace Platform {

// What a window's frame did, which decides when the next one is due.
enum class FrameOutcome {
    Presented, // it put something new on the window
    Rest,      // it showed nothing new
};

// A frame that showed nothing new is followed by one this long after it began, or sooner for
// input: the samples that arrived meanwhile are drained together, and timers and animations
// that start on their own are at most this late.
inline constexpr double RestFrameSeconds = 1.0 / 30;
// The display's refresh rate where the system cannot tell it.
inline constexpr int DefaultRefreshRate = 60;

// Seconds from a frame's start to the next frame's. A presented frame is followed at the display's
// refresh rate (0: unknown), whatever the app's target frame rate (0: none), since a renderer
// without vsync would present frames nobody sees, and at the target where that is lower.
double FrameInterval(FrameOutcome outcome, int targetFrameRate, int refreshRate);

} // namespace Platform
