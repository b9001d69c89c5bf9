#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Color.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class WrapMode {
    Once, // stops at the end, holding the last values
    Loop,
};

// A named animation: keyframed tracks on the animated object or on objects under it, and
// events at given times. Scenes build clips in code; one clip may serve many objects, since a
// track names its object by a path of child names relative to the animated one ("" is the
// object itself, "Arrows/Left" a grandchild).
class AnimationClip {
public:
    template <typename T>
    using Applier = std::function<void(GameObject& target, const T& value)>;

    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once);

    const std::string& Name() const { return name; }
    WrapMode Wrap() const { return wrap; }
    // The last key or event, or the length set, whichever is later.
    float Length() const;
    AnimationClip& SetLength(float seconds);

    // Opacity: the object's first AlphaTarget, else the alpha of its first ColorTarget.
    AnimationClip& Alpha(std::string path, std::vector<Keyframe<float>> keys);
    // Colour of the object's first ColorTarget, or, with a type, of its first Target.
    AnimationClip& Color(std::string path, std::vector<Keyframe<Platform::Color>> keys);
    template <typename Target>
    AnimationClip& Color(std::string path, std::vector<Keyframe<Platform::Color>> keys);
    AnimationClip& LocalPosition(std::string path, std::vector<Keyframe<Vector3>> keys);
    // Euler angles in degrees, interpolated per axis.
    AnimationClip& LocalEulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys);
    AnimationClip& LocalScale(std::string path, std::vector<Keyframe<Vector3>> keys);
    // Any other property: apply receives the object at path and the sampled value.
    template <typename T>
    AnimationClip& Track(std::string path, std::vector<Keyframe<T>> keys, Applier<T> apply);
    // Calls call with the animated object when playback passes time.
    AnimationClip& Event(float time, std::function<void(GameObject& animated)> call);

    // Applies every track at time to the objects under root; tracks without an object are skipped.
    void Sample(GameObject& root, float time) const;
    // Calls the events with from < time <= to (from <= time with includeFrom) in time order,
    // while proceed() still holds after each call.
    void FireEvents(GameObject& root, float from, float to, bool includeFrom,
                    const std::function<bool()>& proceed) const;
    // The track paths that name no object under root.
    std::vector<std::string> MissingPaths(GameObject& root) const;

    static GameObject* Resolve(GameObject& root, std::string_view path);

private:
    struct TrackEntry {
        std::string path;
        float length;
        std::function<void(GameObject&, float)> sample;
    };
    struct EventEntry {
        float time;
        std::function<void(GameObject&)> call;
    };

    std::string name;
    WrapMode wrap;
    float minimumLength = 0.0f;
    std::vector<TrackEntry> tracks;
    std::vector<EventEntry> events;
};

template <typename T>
AnimationClip& AnimationClip::Track(std::string path, std::vector<Keyframe<T>> keys, Applier<T> apply) {
    AnimationCurve<T> curve(std::move(keys));
    const float length = curve.Length();
    tracks.push_back(TrackEntry{std::move(path), length,
                                [curve = std::move(curve), apply = std::move(apply)](GameObject& target, float time) {
                                    apply(target, curve.Evaluate(time));
                                }});
    return *this;
}

template <typename Target>
AnimationClip& AnimationClip::Color(std::string path, std::vector<Keyframe<Platform::Color>> keys) {
    return Track<Platform::Color>(std::move(path), std::move(keys), [](GameObject& target, const Platform::Color& c) {
        if (Target* t = target.GetComponent<Target>()) {
            t->SetColor(c);
        }
    });
}

} // namespace Platform
