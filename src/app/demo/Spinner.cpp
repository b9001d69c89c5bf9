/*
 * Derives angle and scale from game time and the starting scale, so no error builds up.
 */
#include "app/demo/Spinner.h"

#include "platform/core/Engine.h"

#include <cmath>

namespace App::Demo {

void Spinner::Start() { baseScale = GetGameObject().LocalScale(); }

void Spinner::Update() {
    Platform::GameObject& object = GetGameObject();
    const auto t = static_cast<float>(GetEngine().GetTime().GameTime());
    object.SetLocalEulerAngles({0, 0, degreesPerSecond * t});
    const float s = 1.0f + pulse * std::sin(t * 2.0f);
    // As x grows y shrinks, keeping their product; pulse must stay below 1, or s can reach 0.
    object.SetLocalScale({baseScale.x * s, baseScale.y / s, baseScale.z});
}

} // namespace App::Demo
