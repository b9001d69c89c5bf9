#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

class b2Body;

namespace Platform {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType { Static, Kinematic, Dynamic };

// A simulated body on its object. Configure the fields before the object wakes. Forces act
// continuously during the next fixed step.
class Rigidbody2D final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    // Velocity damping per second, like a body moving through a thick liquid.
    float linearDrag = 0.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = true;
    // Continuous collision against static bodies, for a body fast enough to pass through a
    // thin wall within one step.
    bool bullet = false;

    void AddForce(Vector2 force);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // The body's position as of the last step (or the last teleport).
    Vector2 Position() const;

    b2Body* Body() const { return body; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    void ApplyMass();
    // Moves the body to its object when code moved the object since the last step.
    void PullFromObject();
    void PushToObject();

    PhysicsWorld2D* physics = nullptr;
    b2Body* body = nullptr;
    Vector2 lastWritten;
};

} // namespace Platform
