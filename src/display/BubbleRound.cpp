#include "display/BubbleRound.h"

#include "display/BoardSetter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenModule.h"
#include "sensing/AccelerometerQueue.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

void BubbleRound::Awake() {
    body = GetGameObject().GetComponent<Rigidbody2D>();
    // Forces start half a second after creation, once the averaged readings have settled.
    TweenModule::Of(GetEngine())
        .DelayedCall(
            0.5f, [this] { Activate(); }, TimeMode::Real, this);
}

void BubbleRound::Activate() {
    GetGameObject().SetLocalPosition({0, 0, 0});
    startPos = GetGameObject().Parent()->Position().XY();
    active = true;
    if (BoardSetter::Instance) {
        BoardSetter::Instance->OnAfterChangePosition.Add({this, 0}, [this] { AfterChangePosition(); });
        BoardSetter::Instance->OnBeforeChangePosition.Add({this, 1}, [this] { BeforeChangePosition(); });
    }
}

void BubbleRound::BeforeChangePosition() { localPosition = GetGameObject().LocalPosition().XY(); }

void BubbleRound::AfterChangePosition() {
    GetGameObject().SetLocalPosition({localPosition.x, localPosition.y, 0});
    startPos = GetGameObject().Parent()->Position().XY();
}

void BubbleRound::FixedUpdate() {
    if (!active || !body) {
        return;
    }
    const Vector3 g = AccelerometerQueue::curAcc(true, true);
    const Vector2 d = GetGameObject().Position().XY() - startPos;
    const float e = d.Magnitude();

    const float a = g.XY().Magnitude();
    const float s = 1.0f + std::min(a, 1.0f) * (maxSkale - 1.0f);
    GetGameObject().SetLocalScale({s, 1.0f / s, 1.0f});

    Vector2 push{-g.x, -g.y};
    if (a > fMax) {
        push = push * (fMax / a);
    }
    push = {Clamp(push.x, -fMax, fMax), Clamp(push.y, -fMax, fMax)};
    body->AddForce(push);

    const float k = antiForce * e;
    const float m = k * k * Sign(k) + e * constAntiForce;
    body->AddForce(d * m);

    const Vector2 u = body->Velocity();
    body->AddForce(u * (u.Magnitude() * resist));

    // Written so that a distance that is not a number resets too: such a bubble is lost.
    if (!(e <= maxRange)) {
        Log::Message("Range exceeded - reset");
        ResetToCentre();
    }
}

void BubbleRound::ResetToCentre() {
    GetGameObject().SetLocalPosition({0, 0, 0});
    startPos = GetGameObject().Parent()->Position().XY();
    if (!IsFinite(body->Velocity())) {
        body->SetVelocity({0, 0}); // otherwise the next step throws it out again
    }
}

void BubbleRound::Update() {
    if (!active) {
        return;
    }
    const Vector2 d = GetGameObject().Position().XY() - startPos;
    const float theta = Angle(Vector2{0, 1}, d);
    GetGameObject().SetEulerAngles({0, 0, -theta * Sign(d.x)});
    if (sprite) {
        sprite->SetEulerAngles({0, 0, 180});
    }
}
