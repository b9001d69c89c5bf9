#pragma once

#include "platform/anim/AnimationClip.h"

#include <memory>

namespace Platform {

// Plays one clip at a time on an object, in game time: what Animation and Animator share. A
// clip started in a frame shows its first values at once and advances from the next frame.
class ClipPlayer {
public:
    void Play(std::shared_ptr<const AnimationClip> clip, GameObject& root, long frame);
    // Stops where it is; the values stay as they were last sampled.
    void Stop();
    void Update(GameObject& root, float deltaTime, long frame);

    // A clip is running; a Once clip that reached its end is not.
    bool IsPlaying() const { return playing; }
    // The clip last played, also once it has ended; nullptr after Stop.
    const AnimationClip* Clip() const { return clip.get(); }
    // Time since the start over the clip's length: 1 at the end of a Once clip, counting on
    // past 1 for a Loop clip.
    float NormalizedTime() const;

private:
    void Advance(GameObject& root, float to);
    bool Current(unsigned playback) const { return playback == generation; }

    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f; // seconds since the start, loops included
    long startFrame = 0;
    bool playing = false;
    unsigned generation = 0; // changes with every Play and Stop, so events can tell
};

} // namespace Platform
