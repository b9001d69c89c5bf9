#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace Platform {

class Rigidbody2D;

// A collision shape of the Rigidbody2D on its own object (a static one for walls).
class Collider2D : public Component {
public:
    float friction = 0.0f;
    float restitution = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The shape in body coordinates, scaled by the object's world scale.
    virtual std::unique_ptr<b2Shape> MakeShape(Vector2 scale) const = 0;

private:
    friend class Rigidbody2D;
    void AttachTo(Rigidbody2D& rigidbody);

    b2Fixture* fixture = nullptr;
    b2Body* attachedBody = nullptr;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    Vector2 offset;

protected:
    std::unique_ptr<b2Shape> MakeShape(Vector2 scale) const override;
};

// A closed outline that keeps bodies inside it, whichever way its points wind.
class LoopCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points; // in the object's local coordinates

protected:
    std::unique_ptr<b2Shape> MakeShape(Vector2 scale) const override;
};

} // namespace Platform
