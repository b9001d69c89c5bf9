/*
 * Converts between world units, screen pixels and canvas pixels, and picks the camera that counts
 * as the main one. The conversions combine CameraToWorld or its inverse with PixelsPerUnit. The
 * screen size is read from the engine at each call, so a resize needs no update here.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SceneWalk.h"

#include <cmath>
#include <string>

namespace Platform {

void Camera::SetOrthographicSize(float halfHeight) {
    // NaN would pass the second test alone. PixelsPerUnit divides by this size, so it must stay
    // above zero.
    if (!std::isfinite(halfHeight) || halfHeight <= 0.0f) {
        Log::Warning("Camera size " + std::to_string(halfHeight) + " ignored: it must be positive");
        return;
    }
    orthographicSize = halfHeight;
}

int Camera::PixelWidth() const { return GetEngine().GetScreen().width; }
int Camera::PixelHeight() const { return GetEngine().GetScreen().height; }

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

// A screen 600 pixels high at the default size of 5 shows 10 units, which makes 60 pixels per
// unit.
float Camera::PixelsPerUnit() const { return static_cast<float>(PixelHeight()) / (2.0f * orthographicSize); }

Affine Camera::CameraToWorld() const {
    const GameObject& object = GetGameObject();
    // Unit scale in place of the object's own, so that an object scaled to zero cannot make the
    // view singular.
    return Affine::FromMatrix(Matrix::TRS(object.Position(), object.Rotation(), {1, 1, 1}));
}

// On an 800 × 600 screen with size 5 and an unturned camera at the origin, (1, 2) lands at (400 +
// 60, 300 + 120) = (460, 420).
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector2 view = CameraToWorld().Inverse().Apply(world.XY());
    const float ppu = PixelsPerUnit();
    return {static_cast<float>(PixelWidth()) * 0.5f + view.x * ppu,
            static_cast<float>(PixelHeight()) * 0.5f + view.y * ppu, world.z - GetGameObject().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float ppu = PixelsPerUnit();
    const Vector2 view{(screen.x - static_cast<float>(PixelWidth()) * 0.5f) / ppu,
                       (screen.y - static_cast<float>(PixelHeight()) * 0.5f) / ppu};
    const Vector2 world = CameraToWorld().Apply(view);
    return {world.x, world.y, GetGameObject().Position().z + screen.z};
}

Affine Camera::WorldToCanvas(int canvasWidth, int canvasHeight) const {
    const auto w = static_cast<float>(PixelWidth());
    const auto h = static_cast<float>(PixelHeight());
    if (w <= 0 || h <= 0) {
        // Collapses everything to one point instead of dividing by a zero size below.
        return Affine::Scaling(0, 0);
    }
    const float ppu = PixelsPerUnit();
    const Affine screenFromView{ppu, 0, 0, ppu, w * 0.5f, h * 0.5f};
    // Flips y: screen y 0 goes to canvasHeight and y h to 0. On a 400 × 300 canvas, (460, 420) of
    // an 800 × 600 screen becomes (230, 90).
    const Affine canvasFromScreen{static_cast<float>(canvasWidth) / w,   0, 0,
                                  -static_cast<float>(canvasHeight) / h, 0, static_cast<float>(canvasHeight)};
    return canvasFromScreen * screenFromView * CameraToWorld().Inverse();
}

Camera* Camera::Main(const Engine& engine) {
    Camera* main = nullptr;
    VisitActiveObjects(engine, [&](GameObject& object) {
        // The callback has no result with which to end the walk, so later objects are passed over
        // here.
        if (main) {
            return;
        }
        for (Camera* camera : object.GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) {
                main = camera;
                return;
            }
        }
    });
    return main;
}

} // namespace Platform
