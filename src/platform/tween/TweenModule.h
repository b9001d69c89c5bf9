#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/Vector.h"
#include "platform/render/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class AlphaTarget;
class ColorTarget;
class Engine;
class GameObject;

// Creates and advances every tween, sequence and delayed call of an engine. A tween starts
// from the value its target has when it first advances, the frame after it was made, and
// plays with the default ease (OutQuad) in game time unless set otherwise.
class TweenModule : public EngineModule {
public:
    explicit TweenModule(Engine& engine);
    // The engine's module, added on first use.
    static TweenModule& Of(Engine& engine);

    // Any value with a getter and a setter; target (optional) gives identity and lifetime.
    template <typename T>
    Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
             TweenTarget target = {}) {
        auto state = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        state->duration = duration;
        state->target = std::move(target);
        return Register(std::move(state));
    }

    // Transform tweens, on the object as target.
    Tween Scale(GameObject& object, const Vector3& end, float duration);
    Tween LocalMove(GameObject& object, const Vector3& end, float duration);
    Tween LocalMoveX(GameObject& object, float end, float duration);
    Tween LocalMoveY(GameObject& object, float end, float duration);
    // Opacity and colour tweens, on the component as target.
    Tween Alpha(AlphaTarget& subject, float end, float duration);
    Tween Color(ColorTarget& subject, const Platform::Color& end, float duration);

    Sequence MakeSequence();
    // Calls callback after delay seconds. With an owner, the call is dropped if the owner has
    // been destroyed by then.
    Tween DelayedCall(float delay, std::function<void()> callback, TimeMode mode = TimeMode::Game,
                      TweenTarget owner = {});

    // Stops every tween on target, also those inside sequences; returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    bool IsTweening(const TweenTarget& target) const;
    // Tweens and sequences running on their own (not those inside a sequence).
    int ActiveCount() const;

    void Update() override;

private:
    Tween Register(std::shared_ptr<TweenState> state);
    Tween LocalMoveAxis(GameObject& object, float Vector3::*axis, float end, float duration);
    template <typename T>
    Tween On(const TweenTarget& target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
             float duration) {
        return To<T>(std::move(getter), std::move(setter), std::move(end), duration, target);
    }

    Engine& engine;
    std::vector<std::shared_ptr<TweenState>> active;
};

} // namespace Platform
