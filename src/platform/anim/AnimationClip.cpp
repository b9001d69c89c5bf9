/*
 * Stores tracks and timed events as callables and applies them to whatever root object the caller
 * passes in, so a clip keeps no playback state of its own. The builder methods for the common
 * properties reduce to Track with a suitable setter, and return the clip so that calls can be
 * chained. Sample looks each track's object up again by its path on every call, while FireEvents
 * covers the span of time between two samples.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/tween/AlphaTarget.h"
#include "platform/tween/ColorTarget.h"

#include <algorithm>

namespace Platform {

namespace {

void SetObjectAlpha(GameObject& target, float alpha) {
    // Only one component is changed even if both are present. The colour fallback keeps red, green
    // and blue, and an object with neither component is left as it is.
    if (auto* a = target.GetComponent<AlphaTarget>()) {
        a->SetAlpha(alpha);
    } else if (auto* c = target.GetComponent<ColorTarget>()) {
        c->SetColor(c->GetColor().WithAlpha(alpha));
    }
}

} // namespace

AnimationClip::AnimationClip(std::string name_, WrapMode wrap_) : name(std::move(name_)), wrap(wrap_) {}

float AnimationClip::Length() const {
    // The set length is a floor, not a cut: with the last key at 2 s, SetLength(1) still gives 2
    // and SetLength(3) gives 3.
    float length = minimumLength;
    for (const auto& t : tracks) {
        length = std::max(length, t.length);
    }
    for (const auto& e : events) {
        length = std::max(length, e.time);
    }
    return length;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    minimumLength = seconds;
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::string path, std::vector<Keyframe<float>> keys) {
    return Track<float>(std::move(path), std::move(keys), [](GameObject& o, const float& a) { SetObjectAlpha(o, a); });
}

AnimationClip& AnimationClip::Color(std::string path, std::vector<Keyframe<Platform::Color>> keys) {
    return Color<ColorTarget>(std::move(path), std::move(keys));
}

AnimationClip& AnimationClip::LocalPosition(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>(std::move(path), std::move(keys),
                          [](GameObject& o, const Vector3& v) { o.SetLocalPosition(v); });
}

AnimationClip& AnimationClip::LocalEulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>(std::move(path), std::move(keys),
                          [](GameObject& o, const Vector3& v) { o.SetLocalEulerAngles(v); });
}

AnimationClip& AnimationClip::LocalScale(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>(std::move(path), std::move(keys),
                          [](GameObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

AnimationClip& AnimationClip::Event(float time, std::function<void(GameObject&)> call) {
    // Keeps events sorted by time, which FireEvents relies on for its order. Searching for the
    // upper bound puts an event after those already at the same time, so equal times fire in the
    // order they were added.
    const auto at =
        std::upper_bound(events.begin(), events.end(), time, [](float t, const EventEntry& e) { return t < e.time; });
    events.insert(at, EventEntry{time, std::move(call)});
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const auto& track : tracks) {
        if (GameObject* target = Resolve(root, track.path)) {
            track.sample(*target, time);
        }
    }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to, bool includeFrom,
                               const std::function<bool()>& proceed) const {
    for (const auto& e : events) {
        // The open start keeps back-to-back spans from firing an event twice: one at 0.5 fires in
        // 0 to 0.5 and not again in 0.5 to 1. An event at exactly 0 would be missed by a span
        // starting there, hence includeFrom.
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) {
            e.call(root);
            // Asked after each call because the event itself may have ended the playback; the
            // later events of the span are then dropped.
            if (!proceed()) {
                return;
            }
        }
    }
}

std::vector<std::string> AnimationClip::MissingPaths(GameObject& root) const {
    std::vector<std::string> missing;
    for (const auto& track : tracks) {
        // Several tracks may share a path, so each missing path is reported once, in track order.
        if (!Resolve(root, track.path) && std::find(missing.begin(), missing.end(), track.path) == missing.end()) {
            missing.push_back(track.path);
        }
    }
    return missing;
}

GameObject* AnimationClip::Resolve(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    // Goes down one level per step, among direct children only, and takes the first child with the
    // name. For "Arrows/Left" the first pass looks for "Arrows" and leaves "Left"; the second
    // finds no slash, takes the whole rest and empties the path. A step without a match makes
    // current null and ends the walk.
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        GameObject* next = nullptr;
        for (int i = 0; i < current->ChildCount() && !next; ++i) {
            if (current->Child(i).Name() == step) {
                next = &current->Child(i);
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

} // namespace Platform
