#pragma once

#include "platform/core/Feedback.h"

#include <cstdint>
#include <vector>

namespace Platform {

// The app's tones and vibration pulses on a desktop. Tones go through SDL's audio, opened at
// the first tone: each is queued to the device (SDL_QueueAudio copies it and returns at once),
// so a frame never waits for a sound. Without an audio device the first tone logs one line and
// every tone stays silent; a desktop has no vibration motor, which the first pulse logs once.
class SdlFeedback {
public:
    SdlFeedback() = default;
    ~SdlFeedback();
    SdlFeedback(const SdlFeedback&) = delete;
    SdlFeedback& operator=(const SdlFeedback&) = delete;

    void Play(const FeedbackRequest& request);

    // Whether an audio device is open (after the first tone, where there is one).
    bool AudioOpen() const { return device != 0; }

    // The tone as mono samples at rate per second: a sine under a raised-cosine attack and
    // release, so it starts and ends at rest and does not click.
    static std::vector<float> Samples(const Tone& tone, int rate);

private:
    void PlayTone(const Tone& tone);
    bool OpenAudio();

    std::uint32_t device = 0; // SDL_AudioDeviceID, 0 while closed
    int rate = 0;
    bool audioFailed = false;
    bool toldNoVibration = false;
};

} // namespace Platform
