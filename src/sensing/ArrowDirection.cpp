/*
 * Points an object downhill by setting its z rotation from gravity's screen-plane part.
 */
#include "sensing/ArrowDirection.h"

#include "platform/core/GameObject.h"
#include "platform/math/MathUtil.h"
#include "sensing/AccelerometerQueue.h"

float ArrowDirection::getRot() {
    const Platform::Vector3 g = AccelerometerQueue::curAcc(true, true);
    // The angle is unsigned, so the sign of g.x picks the side: (1, 0) gives 180 - 90 = 90, (-1,
    // 0) gives 270.
    const float theta = Platform::Angle(g.XY(), Platform::Vector2{0, 1});
    return 180.0f - theta * Platform::Sign(g.x);
}

void ArrowDirection::Update() { GetGameObject().SetEulerAngles({0, 0, getRot()}); }
