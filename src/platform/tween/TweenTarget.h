#pragma once

#include <memory>

namespace Platform {

class Component;
class GameObject;

// What a tween acts on: an identity for stopping every tween on it, and, for scene objects and
// components, their lifetime, so a tween never touches a target that has been destroyed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const GameObject* object);
    TweenTarget(const Component* component);
    // A plain identity without a lifetime (a value that outlives its tweens).
    static TweenTarget Identity(const void* id);

    const void* Id() const { return id; }
    // False once a tracked object or component has been destroyed; always true otherwise.
    bool Alive() const { return !tracksLifetime || !life.expired(); }
    bool operator==(const TweenTarget& o) const { return id == o.id; }

private:
    const void* id = nullptr;
    bool tracksLifetime = false;
    std::weak_ptr<const void> life;
};

} // namespace Platform
