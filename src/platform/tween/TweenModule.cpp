/*
 * Makes tweens, keeps them in one list and advances them once per Update. Each factory method
 * wraps a getter and setter or a callback in a state and hands it to Register, which stamps the
 * frame and returns a weak handle. The list owns a state until it ends or a sequence takes it
 * over. Update skips states made in the current frame, which leaves time to configure them or add
 * them to a sequence.
 */
#include "platform/tween/TweenModule.h"

#include "platform/core/Engine.h"
#include "platform/tween/AlphaTarget.h"
#include "platform/tween/ColorTarget.h"
#include "platform/tween/SequenceState.h"

#include <algorithm>

namespace Platform {

namespace {

// A subject that is not a Component is identified by its address instead.
TweenTarget TargetOf(const void* subject, const Component* component) {
    return component ? TweenTarget(component) : TweenTarget::Identity(subject);
}

} // namespace

TweenModule::TweenModule(Engine& engine_) : engine(engine_) {}

TweenModule& TweenModule::Of(Engine& engine) {
    if (auto* module = engine.GetModule<TweenModule>()) {
        return *module;
    }
    return engine.AddModule<TweenModule>(engine);
}

Tween TweenModule::Register(std::shared_ptr<TweenState> state) {
    // Update advances a state only in a later frame: one made in frame 10 first moves in frame 11.
    state->createdFrame = engine.GetTime().FrameCount();
    Tween handle{state};
    active.push_back(std::move(state));
    return handle;
}

Tween TweenModule::Scale(GameObject& object, const Vector3& end, float duration) {
    // The lambdas keep a plain pointer. The object is also the tween's target, so Live() stops the
    // tween before they touch an object that is gone.
    GameObject* o = &object;
    return On<Vector3>(
        o, [o] { return o->LocalScale(); }, [o](const Vector3& v) { o->SetLocalScale(v); }, end, duration);
}

Tween TweenModule::LocalMove(GameObject& object, const Vector3& end, float duration) {
    GameObject* o = &object;
    return On<Vector3>(
        o, [o] { return o->LocalPosition(); }, [o](const Vector3& v) { o->SetLocalPosition(v); }, end, duration);
}

Tween TweenModule::LocalMoveX(GameObject& object, float end, float duration) {
    return LocalMoveAxis(object, &Vector3::x, end, duration);
}

Tween TweenModule::LocalMoveY(GameObject& object, float end, float duration) {
    return LocalMoveAxis(object, &Vector3::y, end, duration);
}

// The setter reads the present position again and replaces one component, so an X and a Y tween
// can run on the same object without undoing each other.
Tween TweenModule::LocalMoveAxis(GameObject& object, float Vector3::*axis, float end, float duration) {
    GameObject* o = &object;
    return On<float>(
        o, [o, axis] { return o->LocalPosition().*axis; },
        [o, axis](const float& value) {
            Vector3 p = o->LocalPosition();
            p.*axis = value;
            o->SetLocalPosition(p);
        },
        end, duration);
}

Tween TweenModule::Alpha(AlphaTarget& subject, float end, float duration) {
    AlphaTarget* s = &subject;
    return On<float>(
        TargetOf(s, dynamic_cast<const Component*>(s)), [s] { return s->GetAlpha(); },
        [s](const float& a) { s->SetAlpha(a); }, end, duration);
}

Tween TweenModule::Color(ColorTarget& subject, const Platform::Color& end, float duration) {
    ColorTarget* s = &subject;
    return On<Platform::Color>(
        TargetOf(s, dynamic_cast<const Component*>(s)), [s] { return s->GetColor(); },
        [s](const Platform::Color& c) { s->SetColor(c); }, end, duration);
}

Sequence TweenModule::MakeSequence() {
    auto state = std::make_shared<SequenceState>();
    // Taken before the move, which leaves state empty. Register returns a plain Tween handle, so
    // the Sequence is built from this typed pointer instead.
    std::weak_ptr<SequenceState> weak = state;
    Register(std::move(state));
    return Sequence(weak);
}

Tween TweenModule::DelayedCall(float delay, std::function<void()> callback, TimeMode mode, TweenTarget owner) {
    auto state = std::make_shared<WaitTween>();
    // The wait is the tween's duration and the call its completion step. Even a delay of 0 waits
    // for the next frame.
    state->duration = std::max(0.0f, delay);
    state->timeMode = mode;
    state->target = std::move(owner);
    state->onComplete = std::move(callback);
    return Register(std::move(state));
}

int TweenModule::Kill(const TweenTarget& target, bool complete) {
    int count = 0;
    // The copy also keeps each state alive while its completion step runs.
    const std::vector<std::shared_ptr<TweenState>> snapshot = active; // completions may add tweens
    for (const auto& state : snapshot) {
        // Tweens inside a sequence are reached through the sequence's own KillTarget.
        if (!state->nested) {
            count += state->KillTarget(target, complete);
        }
    }
    return count;
}

bool TweenModule::IsTweening(const TweenTarget& target) const {
    return std::any_of(active.begin(), active.end(), [&](const auto& s) { return !s->nested && s->HasTarget(target); });
}

int TweenModule::ActiveCount() const {
    return static_cast<int>(std::count_if(active.begin(), active.end(),
                                          [](const auto& s) { return !s->nested && !s->Killed() && !s->Completed(); }));
}

void TweenModule::Update() {
    const Time& time = engine.GetTime();
    const long frame = time.FrameCount();
    // Indexing, not iterators: tweens made by callbacks join the list and wait for the next frame.
    for (size_t i = 0; i < active.size(); ++i) {
        // A copy of the pointer, because a callback that adds a tween can reallocate the list
        // during Advance.
        const std::shared_ptr<TweenState> state = active[i];
        if (state->nested || !state->IsPlaying() || state->createdFrame >= frame) {
            continue;
        }
        const float dt = state->timeMode == TimeMode::Real ? time.UnscaledDeltaTime() : time.DeltaTime();
        state->Advance(static_cast<double>(dt));
    }
    // Removal waits until the loop is over, so indices stay valid. Nested states leave the list
    // too, as their sequence holds them by now.
    std::erase_if(active, [](const auto& s) { return s->nested || s->Killed() || s->Completed(); });
}

} // namespace Platform
