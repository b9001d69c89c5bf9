/*
 * Drives a tube's bubble with forces on its rigid body. Each physics step adds a push against
 * gravity and a spring pull that grows with the offset, then sets the stretch from the tilt, and
 * last resets a bubble that has left its bounds. RestDistance solves the same spring for one axis,
 * so its formula and the one in FixedUpdate must change together.
 */
#include "display/BubbleSquare.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody2D.h"
#include "sensing/AccelerometerQueue.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = center - extents;
    const Vector3 hi = center + extents;
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

float BubbleSquare::RestDistance(float push, float limit) const {
    const bool alongX = angleType == AngleType::Horizontal;
    const float a = alongX ? antiForce.x : antiForce.y;
    const float c = alongX ? constAntiForce.x : constAntiForce.y;
    // The pull back at distance d, positive for negative coefficients: with a = -6, c = -3 and d =
    // 0.1, k is -0.6 and the pull 0.36 + 0.3 = 0.66.
    const auto pull = [a, c](float d) {
        const float k = d * a;
        return -(k * k * Sign(k) + d * c);
    };
    return Balance(pull, push, limit);
}

// A tube bubble starts where it is; the board's moves keep it there.
void BubbleSquare::OnActivate() {
    localPosition = GetGameObject().LocalPosition().XY();
    FollowParent();
}

void BubbleSquare::FixedUpdate() {
    if (!active || !body) {
        return;
    }
    const Vector3 g = AccelerometerQueue::curAcc(true, true);
    const Vector2 d = Offset();

    body->AddForce({Clamp(-g.x, -fMax, fMax), Clamp(-g.y, -fMax, fMax)});

    const float kx = d.x * antiForce.x;
    const float ky = d.y * antiForce.y;
    // Squaring loses the direction, so Sign puts it back.
    body->AddForce({kx * kx * Sign(kx) + d.x * constAntiForce.x, ky * ky * Sign(ky) + d.y * constAntiForce.y});

    const float c = angleType == AngleType::Horizontal ? -g.y : -g.x;
    const float t = std::min(std::sqrt(g.z * g.z + c * c), 1.0f);
    const float s = 1.0f / maxSkale + (maxSkale - 1.0f / maxSkale) * t;
    GetGameObject().SetLocalScale({s, 1.0f / s, 1.0f});

    if (!maxBounds.Contains(GetGameObject().LocalPosition())) {
        Log::Message("Bounds exceeded - reset");
        ResetToCentre();
    }
}
