/*
 * Moves both clocks forward by one frame; timeScale affects game time but not real time.
 */
#include "platform/core/Time.h"

namespace Platform {

void Time::Advance(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    unscaledTime += static_cast<double>(realSeconds);
    gameTime += static_cast<double>(deltaTime);
    ++frameCount;
}

} // namespace Platform
