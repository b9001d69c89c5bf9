#pragma once

#include <utility>
#include <vector>

namespace Platform {

// A short sine tone.
struct Tone {
    float frequency = 880.0f; // Hz
    float seconds = 0.1f;
    float volume = 0.3f; // 0 silent to 1 full scale
};

// One sound or vibration pulse that the app asked for.
struct FeedbackRequest {
    enum class Kind { Tone, Vibration };
    Kind kind = Kind::Tone;
    Tone tone;            // for Kind::Tone
    int milliseconds = 0; // for Kind::Vibration
};

// Tones and vibration pulses the app asks of the device. Plain requests, as with Application:
// the backend takes them after each frame and starts them without waiting for them to end
// (natively SDL's audio, on the web the page's Web Audio and navigator.vibrate); headless they
// are only recorded. A device without a speaker or a vibration motor leaves them out.
class Feedback {
public:
    // A tone with a non-finite or non-positive frequency or length is logged and left out; the
    // volume is clamped to 0..1.
    void PlayTone(Tone tone);
    // A pulse of no length is left out.
    void Vibrate(int milliseconds);

    // The requests since the last call, oldest first, for the backend.
    std::vector<FeedbackRequest> Take() { return std::exchange(requests, {}); }

private:
    std::vector<FeedbackRequest> requests;
};

} // namespace Platform
