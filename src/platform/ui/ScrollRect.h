#pragma once

#include "platform/core/CallbackList.h"
#include "platform/math/Rect.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

// A content rectangle moved inside a viewport by dragging, with inertia after the release and
// elastic ends that pull an over-dragged content back. The normalized position is 0 to 1 per
// axis: 0 at the left or bottom end, 1 at the right or top end. A disabled scroll view takes no
// drags and stops moving.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> Content;
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    // Seconds the elastic pull takes to bring the content back, roughly.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // The share of its speed the content keeps after one second of gliding.
    float DecelerationRate = 0.135f;
    // Fired with the normalized position after the frame's updates whenever the content, its
    // size or the viewport changed.
    CallbackList<Vector2> OnValueChanged;

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Horizontal, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Vertical, value); }

    // Content units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    RectTransform& ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    float NormalizedAlong(Axis axis) const;
    void SetNormalizedAlong(Axis axis, float value);
    Bounds ViewBounds() const;
    // The content's bounds in the viewport's coordinates, grown to the viewport's size when
    // smaller (around its pivot, so a short list stays at its top).
    Bounds ContentBounds() const;
    // How far the content must move to have no gap at its ends, had it moved by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void Glide(float seconds);
    void RememberState();

    bool dragging = false;
    Vector2 velocity;
    Vector2 pointerStart;
    Vector2 contentStart;
    Bounds previousView;
    Bounds previousContent;
    Vector2 previousPosition;
};

} // namespace Platform::UI
