/*
 * Keeps a Box2D body and its game object in step. Awake builds the body from the fields and the
 * object's place; after that each fixed step runs PullFromObject, then ApplyForces, and
 * PushToObject once the world has stepped. lastWritten and lastAngle hold the place last exchanged
 * with the object, which tells a position set by code from one the simulation wrote. The three
 * step methods use the body unchecked, because Awake registers with the world only after creating
 * it.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <utility>

namespace Platform {

namespace {

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// Box2D takes radians, so the object's degrees are multiplied by pi / 180: 90 becomes about
// 1.5708.
float WorldAngle(const GameObject& object) { return object.EulerAngles().z * 0.017453292f; }

} // namespace

void Rigidbody2D::Awake() {
    physics = GetEngine().GetModule<PhysicsWorld2D>();
    if (!physics) {
        Log::Error("Rigidbody2D on " + GetGameObject().Name() + " needs a physics world; the body is not simulated");
        return;
    }
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    lastWritten = GetGameObject().Position().XY();
    lastAngle = WorldAngle(GetGameObject());
    def.position.Set(lastWritten.x, lastWritten.y);
    def.angle = lastAngle;
    def.linearDamping = linearDrag;
    def.gravityScale = gravityScale;
    def.fixedRotation = fixedRotation;
    def.bullet = bullet;
    body = physics->World().CreateBody(&def);
    physics->Register(*this);
    for (Collider2D* collider : GetGameObject().GetComponents<Collider2D>()) {
        collider->AttachTo(*this);
    }
    // Comes after the colliders, because Box2D recomputes a body's mass when a fixture with
    // density is added and would overwrite this one.
    ApplyMass();
}

void Rigidbody2D::OnEnable() {
    if (body) {
        body->SetEnabled(true);
    }
}

void Rigidbody2D::OnDisable() {
    if (body) {
        body->SetEnabled(false);
    }
}

// Leaving the world's list keeps FixedStep from reaching a destroyed body, and the null pointer
// puts the public methods on their no-body path.
void Rigidbody2D::OnDestroy() {
    if (body) {
        physics->Unregister(*this);
        physics->World().DestroyBody(body);
        body = nullptr;
    }
}

void Rigidbody2D::ApplyMass() {
    if (body && bodyType == BodyType::Dynamic) {
        b2MassData data{};
        // A mass that is zero, negative or NaN counts as 1.
        data.mass = mass > 0.0f ? mass : 1.0f;
        body->SetMassData(&data);
    }
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (!body) {
        return;
    }
    if (!IsFinite(force)) {
        Log::Warning("Rigidbody2D on " + GetGameObject().Name() + " ignored a force that is not a finite number");
        return;
    }
    // Calls within one step add up until ApplyForces takes the sum; a single NaN let in here would
    // spoil all of it.
    pending = pending + force;
}

bool Rigidbody2D::IsSleeping() const { return body && bodyType == BodyType::Dynamic && !body->IsAwake(); }

void Rigidbody2D::ApplyForces() {
    // Emptied before the early returns, so that forces added to a disabled body do not pile up
    // until it is enabled.
    const Vector2 forces = std::exchange(pending, Vector2{});
    if (bodyType != BodyType::Dynamic || !body->IsEnabled()) {
        return;
    }
    if (!body->IsAwake()) {
        // With WakeForce 0.1 and a body asleep under (0, 5), a sum of (0, 5.05) leaves it asleep
        // and (0, 6) wakes it. Negating the comparison makes a NaN difference leave it asleep too.
        if (!((forces - lastForces).Magnitude() > WakeForce)) {
            return;
        }
        body->SetAwake(true);
    }
    body->ApplyForceToCenter({forces.x, forces.y}, false);
    // Not reached while the body stays asleep, so slow changes are measured from the sum it fell
    // asleep under and eventually add up to a wake.
    lastForces = forces;
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body) {
        return {};
    }
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (body && IsFinite(velocity)) {
        body->SetLinearVelocity({velocity.x, velocity.y});
    }
}

Vector2 Rigidbody2D::Position() const {
    if (!body) {
        return GetGameObject().Position().XY();
    }
    const b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody2D::PullFromObject() {
    // Where no transform changed since the last look, the object is where it was.
    const long changes = GetEngine().SceneChanges();
    // The count is stored before the checks below, so a place that is not finite is reported again
    // only after the count has changed.
    if (std::exchange(pulledAt, changes) == changes) {
        return false;
    }
    const Vector2 p = GetGameObject().Position().XY();
    if (!IsFinite(p)) {
        // Inside Box2D such a body would overlap every other one and spread to them for good.
        Log::Warning("Rigidbody2D on " + GetGameObject().Name() + " kept its place: its object's is not finite");
        return false;
    }
    const float angle = WorldAngle(GetGameObject());
    const bool moved = std::fabs(p.x - lastWritten.x) > 1e-6f || std::fabs(p.y - lastWritten.y) > 1e-6f;
    // A dynamic body's turn is its own (or none, with a fixed rotation); any other body follows
    // its object's.
    const bool turned = bodyType != BodyType::Dynamic && angle != lastAngle;
    if (!moved && !turned) {
        return false;
    }
    body->SetTransform({p.x, p.y}, angle);
    lastWritten = p;
    lastAngle = angle;
    return true;
}

void Rigidbody2D::PushToObject() {
    if (bodyType != BodyType::Dynamic || !body->IsEnabled()) {
        return;
    }
    const b2Vec2 p = body->GetPosition();
    GameObject& object = GetGameObject();
    object.SetPosition({p.x, p.y, object.Position().z});
    // Read back from the object rather than taken from p, so that rounding in its transform does
    // not pass for a move by code in the next step.
    lastWritten = object.Position().XY();
}

} // namespace Platform
