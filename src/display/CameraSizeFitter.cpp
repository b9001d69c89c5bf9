/*
 * Keeps the orthographic size in step with the screen's shape. Update compares the screen with the
 * size last fitted and refits only on a change; other code may call UpdateSize directly after
 * setting the public fields.
 */
#include "display/CameraSizeFitter.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace Platform;

void CameraSizeFitter::Awake() { UpdateSize(); }

Camera* CameraSizeFitter::Cam() {
    if (!cam) {
        cam = GetGameObject().GetComponent<Camera>();
    }
    return cam.Get();
}

void CameraSizeFitter::Update() {
    const Screen& screen = GetEngine().GetScreen();
    if (screen.width != lastScreenWidth || screen.height != lastScreenHeight) {
        UpdateSize();
    }
}

void CameraSizeFitter::UpdateSize() {
    const Screen& screen = GetEngine().GetScreen();
    lastScreenWidth = screen.width;
    lastScreenHeight = screen.height;
    if (screen.height <= 0) {
        return; // no shape to fit yet
    }
    aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    float size = targetSize;
    if (aspect < minAspect) {
        // With targetSize 5, minAspect 1 and aspect 0.5 the size becomes 10, and the visible width
        // 2 × 10 × 0.5 = 10 stays.
        size = targetSize / (aspect / minAspect);
    }
    if (Camera* camera = Cam()) {
        camera->SetOrthographicSize(size);
    }
}
