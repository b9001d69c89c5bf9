/*
 * Gives collider components their Box2D fixtures on the body of the Rigidbody2D that shares their
 * object. Attaching needs an existing body; the subclass then supplies the scaled shape, and the
 * collider remembers both the fixture and the body it went to. Destruction compares that
 * remembered body with the current one to decide whether there is still a fixture to remove.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Platform {

void Collider2D::Awake() {
    Rigidbody2D* rigidbody = GetGameObject().GetComponent<Rigidbody2D>();
    if (!rigidbody) {
        Log::Error("Collider on " + GetGameObject().Name() + " has no Rigidbody2D on its object; it does not collide");
        return;
    }
    // A rigidbody that woke first attaches colliders that exist by then; later ones attach here.
    if (rigidbody->Body()) {
        AttachTo(*rigidbody);
        // Box2D recomputes a body's mass when a fixture with density is added, so this has to come
        // after attaching.
        rigidbody->ApplyMass();
    }
}

void Collider2D::AttachTo(Rigidbody2D& rigidbody) {
    // An attached collider keeps its fixture, so a repeated call does not create a second one.
    if (fixture || !rigidbody.Body()) {
        return;
    }
    const Vector3 s = GetGameObject().LossyScale();
    // Mirroring is dropped: a scale of -2 sizes the shape like 2.
    const std::unique_ptr<b2Shape> shape = MakeShape({std::fabs(s.x), std::fabs(s.y)});
    b2FixtureDef def;
    def.shape = shape.get();
    def.friction = friction;
    def.restitution = restitution;
    def.density = 1.0f;
    attachedBody = rigidbody.Body();
    // CreateFixture clones the shape, so the local one may be freed on return.
    fixture = attachedBody->CreateFixture(&def);
}

void Collider2D::OnDestroy() {
    // The body may already be gone with its rigidbody, which takes its fixtures along.
    Rigidbody2D* rigidbody = GetGameObject().GetComponent<Rigidbody2D>();
    if (fixture && rigidbody && rigidbody->Body() == attachedBody) {
        attachedBody->DestroyFixture(fixture);
    }
    fixture = nullptr;
    attachedBody = nullptr;
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(Vector2 scale) const {
    auto circle = std::make_unique<b2CircleShape>();
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, 3)
    // becomes 1.5, while the offset follows each axis.
    circle->m_radius = radius * std::max(scale.x, scale.y);
    circle->m_p.Set(offset.x * scale.x, offset.y * scale.y);
    return circle;
}

std::unique_ptr<b2Shape> LoopCollider2D::MakeShape(Vector2 scale) const {
    std::vector<b2Vec2> vertices;
    vertices.reserve(points.size());
    for (const Vector2& p : points) {
        vertices.emplace_back(p.x * scale.x, p.y * scale.y);
    }
    // Chains collide on one side only; wound clockwise, that side faces inwards.
    float twiceArea = 0.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const b2Vec2& a = vertices[i];
        const b2Vec2& b = vertices[(i + 1) % vertices.size()];
        // Shoelace sum, positive when counter-clockwise: (0,0), (1,0), (1,1), (0,1) gives 2 and is
        // reversed.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (twiceArea > 0.0f) {
        std::reverse(vertices.begin(), vertices.end());
    }
    auto chain = std::make_unique<b2ChainShape>();
    // CreateLoop copies the vertices and joins the last to the first itself; it requires at least
    // three.
    chain->CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
    return chain;
}

} // namespace Platform
