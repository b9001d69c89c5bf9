#include "display/BubbleSquare.h"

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

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = center - extents;
    const Vector3 hi = center + extents;
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void BubbleSquare::Awake() {
    body = GetGameObject().GetComponent<Rigidbody2D>();
    trans = &GetGameObject();
    // Forces start half a second after creation, once the averaged readings have settled.
    TweenModule::Of(GetEngine())
        .DelayedCall(
            0.5f, [this] { Activate(); }, TimeMode::Real, this);
}

void BubbleSquare::Activate() {
    localPosition = trans->LocalPosition().XY();
    startPos = trans->Parent()->Position().XY();
    active = true;
    if (BoardSetter::Instance) {
        BoardSetter::Instance->OnAfterChangePosition.Add({this, 0}, [this] { AfterChangePosition(); });
        BoardSetter::Instance->OnBeforeChangePosition.Add({this, 1}, [this] { BeforeChangePosition(); });
    }
}

void BubbleSquare::BeforeChangePosition() { localPosition = trans->LocalPosition().XY(); }

void BubbleSquare::AfterChangePosition() {
    trans->SetLocalPosition({localPosition.x, localPosition.y, 0});
    startPos = trans->Parent()->Position().XY();
}

void BubbleSquare::FixedUpdate() {
    if (!active || !body) {
        return;
    }
    const Vector3 g = AccelerometerQueue::curAcc(true, true);
    const Vector2 d = trans->Position().XY() - startPos;

    body->AddForce({Clamp(-g.x, -fMax, fMax), Clamp(-g.y, -fMax, fMax)});

    const float kx = d.x * antiForce.x;
    const float ky = d.y * antiForce.y;
    body->AddForce({kx * kx * Sign(kx) + d.x * constAntiForce.x, ky * ky * Sign(ky) + d.y * constAntiForce.y});

    const float c = angleType == AngleType::Horizontal ? -g.y : -g.x;
    const float t = std::min(std::sqrt(g.z * g.z + c * c), 1.0f);
    const float s = 1.0f / maxSkale + (maxSkale - 1.0f / maxSkale) * t;
    trans->SetLocalScale({s, 1.0f / s, 1.0f});

    if (!maxBounds.Contains(trans->LocalPosition())) {
        Log::Message("Bounds exceeded - reset");
        trans->SetLocalPosition({0, 0, 0});
        startPos = trans->Parent()->Position().XY();
        if (!IsFinite(body->Velocity())) {
            body->SetVelocity({0, 0});
        }
    }
}
