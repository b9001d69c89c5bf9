/*
 * Looks a clip up by name and hands it to one shared player, so a newly started clip takes the
 * place of the one before. Both forms of Play and OnEnable start clips through Begin, LateUpdate
 * then moves the player on by the frame's delta time, and OnDisable stops it.
 */
#include "platform/anim/Animation.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace Platform {

// The first match in clips wins and null entries are passed over; the default clip is tried last.
std::shared_ptr<const AnimationClip> Animation::Find(std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip && clip->Name() == name) {
            return clip;
        }
    }
    if (defaultClip && defaultClip->Name() == name) {
        return defaultClip;
    }
    return nullptr;
}

const AnimationClip* Animation::GetClip(std::string_view name) const { return Find(name).get(); }

bool Animation::Play() {
    if (!defaultClip) {
        Log::Warning("Animation on \"" + GetGameObject().Name() + "\" has no default clip to play");
        return false;
    }
    Begin(defaultClip);
    return true;
}

bool Animation::Play(std::string_view name) {
    const auto clip = Find(name);
    if (!clip) {
        Log::Warning("Animation on \"" + GetGameObject().Name() + "\" has no clip named \"" + std::string(name) + "\"");
        return false;
    }
    Begin(clip);
    return true;
}

void Animation::Begin(const std::shared_ptr<const AnimationClip>& clip) {
    // Compares the clip objects, not their names, so a different clip that shares the playing
    // one's name still starts.
    if (!(player.IsPlaying() && player.Clip() == clip.get())) {
        player.Play(clip, GetGameObject(), GetEngine().GetTime().FrameCount());
    }
}

void Animation::Stop() { player.Stop(); }

void Animation::Stop(std::string_view name) {
    // A request to stop one clip leaves another that has since taken over running.
    if (IsPlaying(name)) {
        player.Stop();
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return player.IsPlaying() && player.Clip() && player.Clip()->Name() == name;
}

void Animation::OnEnable() {
    if (playAutomatically && defaultClip) {
        Begin(defaultClip);
    }
}

void Animation::OnDisable() { player.Stop(); }

void Animation::LateUpdate() {
    player.Update(GetGameObject(), GetEngine().GetTime().DeltaTime(), GetEngine().GetTime().FrameCount());
}

} // namespace Platform
