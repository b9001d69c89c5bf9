/*
 * Ties a component's key to its life by a weak hold; a null owner is not tracked.
 */
#include "platform/core/CallbackKey.h"

#include "platform/core/Component.h"

namespace Platform {

CallbackKey::CallbackKey(const Component* owner, int slot_)
    : id(owner), slot(slot_), tracksLifetime(owner != nullptr),
      life(owner ? std::weak_ptr<const void>(owner->weak_from_this().lock()) : std::weak_ptr<const void>()) {}

} // namespace Platform
