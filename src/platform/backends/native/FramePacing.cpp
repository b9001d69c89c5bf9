/*
 * Turns a frame's outcome and rates into the time until the next.
 */
#include "platform/backends/native/FramePacing.h"

#include <algorithm>

namespace Platform {

double FrameInterval(FrameOutcome outcome, int targetFrameRate, int refreshRate) {
    if (outcome == FrameOutcome::Rest) {
        return RestFrameSeconds;
    }
    const int refresh = refreshRate > 0 ? refreshRate : DefaultRefreshRate;
    // At 60 Hz, a target of 144 gives 60.
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, refresh) : refresh;
    return 1.0 / rate;
}

} // namespace Platform
