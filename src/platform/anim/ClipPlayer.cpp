/*
 * Advances one animation clip on an object: Play samples the start and fires the events there,
 * then Update hands the summed time to Advance, which samples first and fires the events of the
 * covered span after. An event handler may call Play or Stop on this same player. Both raise
 * generation, so the predicate passed to FireEvents, which compares it with the number taken
 * beforehand, turns false once the playback is over.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/core/Log.h"

#include <cmath>

namespace Platform {

namespace {

// The most wraps of a looping clip whose events one frame runs through.
constexpr int MaxWrapsPerFrame = 4;
// Summed float frame durations may fall just short of a clip's end.
constexpr float EndTolerance = 1e-5f;

} // namespace

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> next, GameObject& root, long frame) {
    for (const std::string& path : next->MissingPaths(root)) {
        Log::Warning("Animation clip \"" + next->Name() + "\" on \"" + root.Name() + "\": no object at \"" + path +
                     "\"");
    }
    clip = std::move(next);
    time = 0.0f;
    startFrame = frame;
    playing = true;
    const unsigned playback = ++generation;
    clip->Sample(root, 0.0f);
    clip->FireEvents(root, 0.0f, 0.0f, true, [this, playback] { return Current(playback); });
}

void ClipPlayer::Stop() {
    clip.reset();
    playing = false;
    ++generation;
}

float ClipPlayer::NormalizedTime() const {
    if (!clip) {
        return 0.0f;
    }
    const float length = clip->Length();
    // A clip without length counts as being at its end, which also avoids dividing by zero.
    return length > 0.0f ? time / length : 1.0f;
}

void ClipPlayer::Update(GameObject& root, float deltaTime, long frame) {
    if (playing && frame > startFrame) {
        Advance(root, time + deltaTime);
    }
}

void ClipPlayer::Advance(GameObject& root, float to) {
    const std::shared_ptr<const AnimationClip> playingClip = clip; // events may replace it
    const unsigned playback = generation;
    const auto proceed = [this, playback] { return Current(playback); };
    const float length = playingClip->Length();
    const float from = time;
    time = to;
    if (playingClip->Wrap() == WrapMode::Once || length <= 0.0f) {
        const bool ended = to + EndTolerance >= length;
        playingClip->Sample(root, ended ? length : to);
        // The state is settled before the events fire, so a handler that calls Play here starts a
        // new clip that nothing below switches off again.
        if (ended) {
            time = length;
            playing = false;
        }
        playingClip->FireEvents(root, from, ended ? length : to, false, proceed);
        return;
    }
    const float fromCycle = std::floor(from / length);
    // With length 2, from 1.5 and to 4.5 this gives 2 wraps: events run from 1.5 to 2, at 0, from
    // 0 to 2, at 0 again, and last from 0 to 0.5.
    const int wraps = static_cast<int>(std::floor(to / length) - fromCycle);
    playingClip->Sample(root, std::fmod(to, length));
    float cursor = from - fromCycle * length;
    for (int i = 0; i < wraps && i < MaxWrapsPerFrame && Current(playback); ++i) {
        playingClip->FireEvents(root, cursor, length, false, proceed);
        cursor = 0.0f;
        if (Current(playback)) {
            playingClip->FireEvents(root, 0.0f, 0.0f, true, proceed);
        }
    }
    if (Current(playback)) {
        playingClip->FireEvents(root, cursor, std::fmod(to, length), false, proceed);
    }
}

} // namespace Platform
