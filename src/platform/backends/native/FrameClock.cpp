/*
 * Tells time by SDL's performance counter and waits through SDL.
 */
#include "platform/backends/native/FrameClock.h"

#include <SDL.h>

#include <cmath>

namespace Platform {

double SdlFrameClock::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlFrameClock::Wait(double seconds, WakeOn wake) {
    // 0.0042 s becomes 5 ms.
    const int milliseconds = static_cast<int>(std::ceil(seconds * 1000.0));
    if (milliseconds <= 0) {
        return;
    }
    if (wake == WakeOn::Input) {
        // The null pointer leaves the event queued for the loop to handle.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    } else {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
}

} // namespace Platform
