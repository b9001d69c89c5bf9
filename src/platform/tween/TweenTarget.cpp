/*
 * Builds tween targets from scene objects, components or bare addresses. Only the first two, when
 * not null, also take a weak reference through which Alive can notice their destruction.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Platform {

TweenTarget::TweenTarget(const GameObject* object) : id(object), tracksLifetime(object != nullptr) {
    if (object) {
        life = object->weak_from_this();
    }
}

TweenTarget::TweenTarget(const Component* component) : id(component), tracksLifetime(component != nullptr) {
    if (component) {
        life = component->weak_from_this();
    }
}

TweenTarget TweenTarget::Identity(const void* id) {
    TweenTarget target;
    target.id = id;
    return target;
}

} // namespace Platform
