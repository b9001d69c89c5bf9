/*
 * Pushes the bubble against the measured gravity while a spring draws it back, so it settles where
 * the two balance. FixedUpdate applies the forces and resets a bubble that has left its range;
 * Update only turns the object and its sprite. Both wait until the bubble is active.
 */
#include "display/BubbleRound.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody2D.h"
#include "sensing/AccelerometerQueue.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

// The result multiplies the offset, so a negative factor pulls towards the rest point;
// RestDistance negates it to get a positive pull.
float BubbleRound::SpringFactor(float e) const {
    const float k = antiForce * e;
    return k * k * Sign(k) + e * constAntiForce;
}

float BubbleRound::RestDistance(float push) const {
    return Balance([this](float e) { return -SpringFactor(e) * e; }, push, maxRange);
}

void BubbleRound::OnActivate() {
    GetGameObject().SetLocalPosition({0, 0, 0});
    FollowParent();
}

void BubbleRound::FixedUpdate() {
    if (!active || !body) {
        return;
    }
    const Vector3 g = AccelerometerQueue::curAcc(true, true);
    const Vector2 d = Offset();
    const float e = d.Magnitude();

    const float a = g.XY().Magnitude();
    // A magnitude of 0.5 gives 1.1 and anything from 1 up gives 1.2; the height of 1 / s keeps the
    // area constant.
    const float s = 1.0f + std::min(a, 1.0f) * (maxSkale - 1.0f);
    GetGameObject().SetLocalScale({s, 1.0f / s, 1.0f});

    Vector2 push{-g.x, -g.y};
    if (a > fMax) {
        // Shortening the whole vector keeps its direction: with a limit of 2.5, (3, 4) becomes
        // (1.5, 2).
        push = push * (fMax / a);
    }
    push = {Clamp(push.x, -fMax, fMax), Clamp(push.y, -fMax, fMax)};
    body->AddForce(push);

    body->AddForce(d * SpringFactor(e));

    const Vector2 u = body->Velocity();
    body->AddForce(u * (u.Magnitude() * resist));

    // Written so that a distance that is not a number resets too: such a bubble is lost.
    if (!(e <= maxRange)) {
        Log::Message("Range exceeded - reset");
        ResetToCentre();
    }
}

void BubbleRound::Update() {
    if (!active) {
        return;
    }
    const Vector2 d = Offset();
    const float theta = Angle(Vector2{0, 1}, d);
    // Points the object's y axis along the offset: a bubble straight to the right gets -90
    // degrees.
    GetGameObject().SetEulerAngles({0, 0, -theta * Sign(d.x)});
    if (sprite) {
        sprite->SetEulerAngles({0, 0, 180});
    }
}
