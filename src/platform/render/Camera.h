#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/render/Affine.h"
#include "platform/render/Color.h"

namespace Platform {

// An orthographic camera centred on its object, looking at the world's x-y plane; the object's
// rotation about z turns the view, its scale is ignored. Screen points are pixels of
// Engine::GetScreen() from the bottom-left corner with y up; their z is the depth in front of
// the camera (world z minus the camera's z).
class Camera : public Component {
public:
    // Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize; }
    // Ignores (with a log line) values that are not finite and positive.
    void SetOrthographicSize(float halfHeight);

    // What the renderer clears the frame to while this is the main camera.
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& color) { backgroundColor = color; }

    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the screen; 1 when the screen has no height.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // World units to the pixels of a canvas (origin top-left, y down) that shows the whole
    // screen at canvasWidth × canvasHeight.
    Affine WorldToCanvas(int canvasWidth, int canvasHeight) const;

    // The scene's main camera: the first active, enabled camera in scene order, or nullptr.
    static Camera* Main(const Engine& engine);

private:
    Affine CameraToWorld() const;

    float orthographicSize = 5.0f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
};

} // namespace Platform
