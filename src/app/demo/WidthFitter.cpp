/*
 * Refits the camera at each update, so a changed aspect is soon followed.
 */
#include "app/demo/WidthFitter.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace App::Demo {

void WidthFitter::Update() {
    if (auto* camera = GetGameObject().GetComponent<Platform::Camera>()) {
        // Aspect 0.5 gives 5 / 0.5 = 10; from 1 up it stays 5.
        camera->SetOrthographicSize(halfWidth / std::min(camera->Aspect(), 1.0f));
    }
}

} // namespace App::Demo
