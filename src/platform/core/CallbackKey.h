#pragma once

#include <memory>

namespace Platform {

class Component;

// Who a subscription belongs to; Remove() takes the same key, so removal is exact. A key made
// from a component also ends the subscription once that component is destroyed, so a list never
// calls into a dead object. slot tells apart two subscriptions of one owner to the same list.
class CallbackKey {
public:
    CallbackKey(const void* owner, int slot_ = 0) : id(owner), slot(slot_) {}
    CallbackKey(const Component* owner, int slot_ = 0);

    bool operator==(const CallbackKey& o) const { return id == o.id && slot == o.slot; }
    // False once the owning component has been destroyed; always true for other owners.
    bool OwnerAlive() const { return !tracksLifetime || !life.expired(); }

private:
    const void* id;
    int slot;
    bool tracksLifetime = false;
    std::weak_ptr<const void> life;
};

} // namespace Platform
