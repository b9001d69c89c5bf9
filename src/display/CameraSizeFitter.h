#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Camera;
}

// Sizes the orthographic camera so that at least 2 × targetSize × minAspect world units of
// width are always visible, whatever the screen's shape.
class CameraSizeFitter : public Platform::Component {
public:
    float minAspect = 1.0f;
    float targetSize = 5.0f;

    void UpdateSize();

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Camera* Cam();

    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    float aspect = 1.0f;
    Platform::Ref<Platform::Camera> cam;
};
