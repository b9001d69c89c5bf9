#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {
class Camera;
class GameObject;
} // namespace Platform

// Keeps the board's edges on the screen: the left and right anchors on the screen's sides,
// the top anchor at the top of the safe area. Tells the bubbles before and after every move.
class BoardSetter : public Platform::Component {
public:
    static inline Platform::Ref<BoardSetter> Instance;

    Platform::GameObject* topSide = nullptr;
    Platform::GameObject* leftSide = nullptr;
    Platform::GameObject* rightSide = nullptr;

    Platform::CallbackList<> OnBeforeChangePosition;
    Platform::CallbackList<> OnAfterChangePosition;

    void UpdateBorders();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Camera* Cam();

    Platform::Vector3 left;
    Platform::Vector3 right;
    Platform::Vector3 top;
    float lastCameraSize = 0.0f;
    Platform::Ref<Platform::Camera> cam;
};
