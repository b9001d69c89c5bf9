/*
 * Turns feedback requests into sound queued on an SDL audio device. Play hands a tone to PlayTone,
 * which opens the device at first need, computes samples at its rate and queues them; other
 * requests only leave a single log line. device and audioFailed together tell whether audio is
 * untried, open or given up.
 */
#include "platform/backends/native/SdlFeedback.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Platform {

namespace {

constexpr int kWantedRate = 48000;
// Long enough that the sound starts and stops softly, short against any tone worth playing.
constexpr float kEdgeSeconds = 0.01f;

} // namespace

SdlFeedback::~SdlFeedback() {
    if (device != 0) {
        // An open device implies a successful SDL_InitSubSystem, so the two are undone together,
        // device first.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlFeedback::Play(const FeedbackRequest& request) {
    if (request.kind == FeedbackRequest::Kind::Tone) {
        PlayTone(request.tone);
    } else if (!toldNoVibration) {
        toldNoVibration = true;
        Log::Message("This machine has no vibration motor; vibration pulses are left out");
    }
}

void SdlFeedback::PlayTone(const Tone& tone) {
    // Has to precede Samples, because rate is set only when the device opens.
    if (!OpenAudio()) {
        return;
    }
    const std::vector<float> samples = Samples(tone, rate);
    // Queued sound plays in order, so a tone sent during another follows it and does not mix with
    // it.
    if (SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float))) != 0) {
        Log::Warning(std::string("A tone could not be queued: ") + SDL_GetError());
    }
}

bool SdlFeedback::OpenAudio() {
    // One failure is final: later tones return here without trying the device again or logging
    // more.
    if (device != 0 || audioFailed) {
        return device != 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audioFailed = true;
        Log::Message(std::string("No sound: SDL's audio cannot start (") + SDL_GetError() + "); tones stay silent");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    // No callback: tones are queued. SDL converts to whatever the device takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        audioFailed = true;
        Log::Message(std::string("No sound: no audio device opens (") + SDL_GetError() + "); tones stay silent");
        // Balances the start above, since the destructor stops audio only for an open device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate = got.freq;
    // SDL opens a device paused, so queued tones would stay unheard without this.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

std::vector<float> SdlFeedback::Samples(const Tone& tone, int sampleRate) {
    const auto count = static_cast<size_t>(std::lround(tone.seconds * static_cast<float>(sampleRate)));
    std::vector<float> samples(count);
    // A short tone gets edges of half its length, so attack and release meet in the middle: 0.01 s
    // has edges of 0.005 s.
    const float edge = std::min(kEdgeSeconds, tone.seconds / 2);
    const double step = 2 * std::numbers::pi * static_cast<double>(tone.frequency) / sampleRate;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float fromEdge = std::min(t, tone.seconds - t);
        // The gain climbs from 0 at the tone's end points through 0.5 halfway along the edge to 1.
        // A zero-length tone has no samples, so the division by edge is not reached.
        const float rise =
            fromEdge >= edge ? 1.0f : 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * fromEdge / edge);
        samples[i] = tone.volume * rise * static_cast<float>(std::sin(step * static_cast<double>(i)));
    }
    return samples;
}

} // namespace Platform
