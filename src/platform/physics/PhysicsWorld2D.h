#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/Vector.h"

#include <memory>
#include <vector>

class b2World;

namespace Platform {

class Rigidbody2D;

// The 2D physics world (Box2D underneath), stepped once per fixed step after every
// component's FixedUpdate. Bodies follow their objects: a position set by code moves the body
// before the step, and the step's result is written back to the object. While every body sleeps
// the world is not stepped.
class PhysicsWorld2D final : public EngineModule {
public:
    explicit PhysicsWorld2D(Vector2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld2D() override;

    b2World& World() { return *world; }
    void FixedStep(float seconds) override;

private:
    friend class Rigidbody2D;
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);

    std::unique_ptr<b2World> world;
    std::vector<Rigidbody2D*> bodies;
};

} // namespace Platform
