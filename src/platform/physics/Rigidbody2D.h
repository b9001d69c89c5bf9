#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

class b2Body;

namespace Platform {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType { Static, Kinematic, Dynamic };

// A simulated body on its object. Configure the fields before the object wakes. Forces act
// continuously during the next fixed step. A dynamic body that has come to rest sleeps (Box2D's
// rule: slower than a hundredth of a unit a second for half a second) and is not stepped; the
// forces of a step wake it at once when their sum differs from the one it fell asleep under by
// more than WakeForce, as when what pushes it changes.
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
    // The change of the summed forces of a step that wakes a sleeping body. At 0 any change does,
    // and the small change of a spring's pull as the body settles keeps it from ever sleeping.
    float WakeForce = 0.0f;

    void AddForce(Vector2 force);
    bool IsSleeping() const;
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
    // Moves the body to its object when code moved the object since the last step; whether it did.
    bool PullFromObject();
    // Hands the forces added since the last step to the body, waking it where they changed.
    void ApplyForces();
    void PushToObject();

    PhysicsWorld2D* physics = nullptr;
    b2Body* body = nullptr;
    Vector2 lastWritten;
    float lastAngle = 0;
    long pulledAt = -1; // the engine's SceneChanges() at the last PullFromObject
    Vector2 pending;    // the forces added for the next step
    Vector2 lastForces; // those of the last step it was awake in
};

} // namespace Platform
