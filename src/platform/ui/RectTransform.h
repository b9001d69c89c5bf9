#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

#include <array>

namespace Platform {
class GameObject;
}

namespace Platform::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };

constexpr float Along(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
constexpr void SetAlong(Vector2& v, Axis axis, float value) { (axis == Axis::Horizontal ? v.x : v.y) = value; }
constexpr Axis Other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

// The rectangle of an interface object, placed in its parent's rectangle by anchors (fractions
// of the parent, min and max corner), a pivot (a fraction of its own rectangle), the pivot's
// offset from the anchors' reference point and the size beyond the anchors' span. Units are
// those of the parent's rectangle; under an InterfaceCanvas the world is the screen in pixels,
// origin bottom-left, y up.
//
// The object's local position stays the truth for where it is, so tweens of the local position
// move it as expected: the anchored position is read back from it, and a change of the parent's
// rectangle shifts the local position by the change of the anchors' reference point.
class RectTransform final : public Component {
public:
    // The rectangle of object; one is added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    // The rectangle moves around its pivot point, which keeps its anchored position.
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Sets the size along axis to size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors spanning the parent from min to max, with the edges inset by insetMin (left,
    // bottom) and insetMax (right, top).
    void Stretch(Vector2 min = {0, 0}, Vector2 max = {1, 1}, Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});
    // Fixed size at a fraction of the parent, the pivot at the same fraction of itself.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {0, 0});

    // In local coordinates: the pivot at the origin, y up.
    Rect GetRect() const;
    Vector2 Size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The world corners' bounds: the screen rectangle of an interface object, in pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    Vector2 ScreenToLocal(Vector2 screen) const;
    RectTransform* ParentRect() const;

    // Re-applies the anchors against the parent's present rectangle and tells the object's
    // components when its size changed; the children follow when the rectangle changed.
    void Propagate();
    // Only this rectangle; returns whether its own rectangle changed.
    bool Sync();

protected:
    void Awake() override;

private:
    Vector2 AnchorReference() const;
    void NotifyDimensionsChanged();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    // The anchors' reference point the local position was last placed against; zero until
    // the first placement, so a local position set before the rectangle is its anchored one.
    Vector2 placedReference;
    Rect lastRect;
    // The handle tells that the parent's rectangle still exists; the pointer is what it was.
    mutable const GameObject* parentObject = nullptr;
    mutable Ref<RectTransform> parentRect;
    mutable RectTransform* parentRectPointer = nullptr;
};

} // namespace Platform::UI
