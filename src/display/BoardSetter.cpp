/*
 * Converts screen edges to world positions and puts the three anchors there. This happens at the
 * start, when the safe area changes and when the camera's size has moved noticeably. Each pass is
 * framed by two notifications, which let listeners save their place before the anchors move and
 * restore it afterwards.
 */
#include "display/BoardSetter.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "ui/SafeAreaManager.h"

#include <cmath>

using namespace Platform;
using Kalvimo::Scripts::UI::SafeAreaManager;

void BoardSetter::Awake() { Instance = this; }

void BoardSetter::Start() {
    UpdateBorders();
    if (SafeAreaManager::Instance) {
        // Removing first keeps a single subscription if one is already there.
        SafeAreaManager::Instance->OnSafeAreaUpdate.Remove(this);
        SafeAreaManager::Instance->OnSafeAreaUpdate.Add(this, [this] { UpdateBorders(); });
    }
}

void BoardSetter::OnDestroy() {
    if (SafeAreaManager::Instance) {
        SafeAreaManager::Instance->OnSafeAreaUpdate.Remove(this);
    }
}

Camera* BoardSetter::Cam() {
    if (!cam) {
        cam = Camera::Main(GetEngine());
    }
    return cam.Get();
}

void BoardSetter::Update() {
    Camera* camera = Cam();
    // lastCameraSize changes only when the borders were really placed, so a pass that found no
    // camera or an empty screen is made up for here.
    if (camera && std::fabs(camera->OrthographicSize() - lastCameraSize) > 0.05f) {
        UpdateBorders();
    }
}

void BoardSetter::UpdateBorders() {
    OnBeforeChangePosition.Fire();
    const Screen& screen = GetEngine().GetScreen();
    // A screen without area (a minimised window) has no edges to follow.
    Camera* camera = screen.width > 0 && screen.height > 0 ? Cam() : nullptr;
    if (camera) {
        lastCameraSize = camera->OrthographicSize();
        left = camera->ScreenToWorldPoint({0, static_cast<float>(screen.height) * 0.5f, 0});
        left.z = 0;
        // Mirrored about world x = 0, which fits a camera centred there: a left edge at -3 gives a
        // right edge at 3.
        right = {-left.x, left.y, 0};
        const float safeTop =
            SafeAreaManager::Instance ? SafeAreaManager::Instance->SafeArea.YMax() : static_cast<float>(screen.height);
        top = camera->ScreenToWorldPoint({static_cast<float>(screen.width) * 0.5f, safeTop, 0});
        top.z = 0;
        const auto place = [](GameObject* side, const Vector3& position) {
            if (side) {
                side->SetPosition(position);
            }
        };
        place(leftSide, left);
        place(rightSide, right);
        place(topSide, top);
    }
    // Fired even when nothing was placed, so every "before" has its "after".
    OnAfterChangePosition.Fire();
}
