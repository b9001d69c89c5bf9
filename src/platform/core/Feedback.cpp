/*
 * Queues the tones and vibration pulses asked for until Take empties the list, turning away
 * lengths and frequencies that are not positive.
 */
#include "platform/core/Feedback.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

void Feedback::PlayTone(Tone tone) {
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(tone.frequency) || !positive(tone.seconds)) {
        Log::Warning("A tone of " + std::to_string(tone.frequency) + " Hz for " + std::to_string(tone.seconds) +
                     " s cannot sound; left out");
        return;
    }
    // The finite test comes first because std::clamp passes NaN through: 1.5 becomes 1, NaN
    // becomes 0.
    tone.volume = std::isfinite(tone.volume) ? std::clamp(tone.volume, 0.0f, 1.0f) : 0.0f;
    requests.push_back({FeedbackRequest::Kind::Tone, tone, 0});
}

void Feedback::Vibrate(int milliseconds) {
    if (milliseconds > 0) {
        requests.push_back({FeedbackRequest::Kind::Vibration, {}, milliseconds});
    }
}

} // namespace Platform
