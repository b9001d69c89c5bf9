#include "platform/physics/PhysicsWorld2D.h"

#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Platform {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
} // namespace

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity) : world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::FixedStep(float seconds) {
    bool moved = false;
    for (Rigidbody2D* body : bodies) {
        moved = body->PullFromObject() || moved;
    }
    for (Rigidbody2D* body : bodies) {
        if (moved) {
            // Box2D wakes nothing that a body put somewhere now meets: a moved wall, a body
            // teleported.
            body->body->SetAwake(true);
        }
        body->ApplyForces();
    }
    if (std::none_of(bodies.begin(), bodies.end(), [](const Rigidbody2D* body) { return body->body->IsAwake(); })) {
        return; // every body sleeps: a step would move none
    }
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies) {
        body->PushToObject();
    }
}

void PhysicsWorld2D::Register(Rigidbody2D& body) { bodies.push_back(&body); }

void PhysicsWorld2D::Unregister(Rigidbody2D& body) { std::erase(bodies, &body); }

} // namespace Platform
