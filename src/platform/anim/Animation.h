#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform {

// Plays named clips on its object and the objects under it, one clip at a time, in game time.
// Clips advance after every component's Update of the frame.
class Animation : public Component {
public:
    // Scene configuration.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // What Play() without a name plays; it need not be in clips.
    std::shared_ptr<const AnimationClip> defaultClip;
    // Plays the default clip each time the component is enabled.
    bool playAutomatically = false;

    void AddClip(std::shared_ptr<const AnimationClip> clip) { clips.push_back(std::move(clip)); }
    const AnimationClip* GetClip(std::string_view name) const;

    // Starts a clip from its beginning and stops any other. A clip that is already playing
    // goes on undisturbed. False, with a log line, when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return player.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Begin(const std::shared_ptr<const AnimationClip>& clip);
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;

    ClipPlayer player;
};

} // namespace Platform
