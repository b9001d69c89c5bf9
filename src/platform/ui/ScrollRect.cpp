/*
 * Moves a content rectangle inside a viewport from drags, glides and direct positioning. The drag
 * handlers record where pointer and content started and place the content from there; LateUpdate
 * glides the content when no drag is running, measures the drag speed and announces changes.
 * Limits are worked out in the viewport's local coordinates by CalculateOffset, whose result is
 * the correction that closes a gap at an end. The velocity is shared: dragging measures it,
 * gliding consumes it.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

// The over-drag a finger achieves against the elastic end: it grows ever slower and never
// reaches the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // In a view of 200 an over-drag of 100 gives (1 - 1 / 1.275) * 200, about 43. The sign of the
    // input is kept.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // Keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * seconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that would pass the target ends on it with no speed left, so the content does not
    // swing around its end.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / seconds;
    }
    return result;
}

} // namespace

RectTransform& ScrollRect::ViewRect() const { return Viewport ? *Viewport : GetRectTransform(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().GetRect();
    return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = Content.Get();
    if (!content) {
        return {};
    }
    const RectTransform& view = ViewRect();
    // Inverted infinite bounds let the first corner set both ends.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& corner : content->WorldCorners()) {
        // Going through world space takes the content's own scale and rotation into account.
        const Vector2 p = view.GetGameObject().InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    const Bounds viewBounds = ViewBounds();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const float excess = Along(viewBounds.Size(), axis) - Along(b.Size(), axis);
        if (excess > 0.0f) {
            const float pivot = Along(content->Pivot(), axis);
            // The pivot shares out the missing size: a content 100 high in a view of 300 with its
            // pivot at the top (1) grows by 200 at the bottom and by nothing at the top.
            SetAlong(b.min, axis, Along(b.min, axis) - excess * pivot);
            SetAlong(b.max, axis, Along(b.max, axis) + excess * (1.0f - pivot));
        }
    }
    return b;
}

float ScrollRect::NormalizedAlong(Axis axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = Along(content.Size(), axis) - Along(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f) {
        return Along(view.min, axis) > Along(content.min, axis) ? 1.0f : 0.0f;
    }
    // For a view from 0 to 100 and content from -50 to 250, 200 are hidden and 50 of them lie
    // before the view, giving 0.25.
    return (Along(view.min, axis) - Along(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAlong(Axis::Horizontal, value.x);
    SetNormalizedAlong(Axis::Vertical, value.y);
}

// The inverse of NormalizedAlong, applied as a shift of the anchored position. The value is not
// limited to 0 to 1, and the axis switches Horizontal and Vertical are not consulted. An infinite
// or NaN value is ignored.
void ScrollRect::SetNormalizedAlong(Axis axis, float value) {
    RectTransform* content = Content.Get();
    if (!content || !std::isfinite(value)) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = Along(bounds.Size(), axis) - Along(view.Size(), axis);
    const float wantedMin = Along(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = Along(position, axis) + wantedMin - Along(bounds.min, axis);
    // Shifts of up to 0.01 are skipped and leave the velocity running; a real jump stops the glide
    // on this axis.
    if (std::abs(Along(position, axis) - moved) > 0.01f) {
        SetAlong(position, axis, moved);
        content->SetAnchoredPosition(position);
        SetAlong(velocity, axis, 0.0f);
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (Movement == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (Horizontal) {
        // A negative gapLeft means the content begins to the right of the view's left edge: a
        // content start of 20 against a view start of 0 gives -20, the move that closes the gap.
        // The small tolerance keeps rounding errors from counting as gaps.
        const float gapLeft = view.min.x - content.min.x;
        const float gapRight = view.max.x - content.max.x;
        offset.x = gapLeft < -0.001f ? gapLeft : (gapRight > 0.001f ? gapRight : 0.0f);
    }
    if (Vertical) {
        // The top end is tested first, so it takes precedence should both ends show a gap.
        const float gapTop = view.max.y - content.max.y;
        const float gapBottom = view.min.y - content.min.y;
        offset.y = gapTop > 0.001f ? gapTop : (gapBottom < -0.001f ? gapBottom : 0.0f);
    }
    return offset;
}

// An axis that is switched off keeps its present position. Content must be set; OnDrag and
// LateUpdate check it before they get here.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content.Get();
    const Vector2 current = content->AnchoredPosition();
    if (!Horizontal) {
        position.x = current.x;
    }
    if (!Vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!Content) {
        return;
    }
    pointerStart = ViewRect().ScreenToLocal(eventData.Position);
    contentStart = Content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Disabling the view clears dragging, so the remaining moves of an interrupted drag do
    // nothing.
    if (!dragging || !Content) {
        return;
    }
    const Vector2 pointerDelta = ViewRect().ScreenToLocal(eventData.Position) - pointerStart;
    // Reckoned from the start of the drag rather than from the last move, so the elastic
    // resistance is applied afresh each time and does not build up.
    Vector2 position = contentStart + pointerDelta;
    const Vector2 offset = CalculateOffset(position - Content->AnchoredPosition());
    // Puts the content exactly at its end; for elastic movement the damped part of the over-drag
    // is then given back. An over-drag of 100 in a view of 200 thus shows as about 43.
    position += offset;
    if (Movement == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewSize.x);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewSize.y);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

// Only changes after enabling are announced.
void ScrollRect::OnEnable() {
    if (Content) {
        RememberState();
    }
}

// The snapshot LateUpdate compares with. Content must be set.
void ScrollRect::RememberState() {
    previousView = ViewBounds();
    previousContent = ContentBounds();
    previousPosition = Content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollRect::Glide(float seconds) {
    const Vector2 offset = CalculateOffset({});
    // During a drag the pointer alone places the content, and the velocity is left for LateUpdate
    // to measure.
    if (dragging || (offset == Vector2{} && velocity == Vector2{})) {
        return;
    }
    Vector2 position = Content->AnchoredPosition();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float speed = Along(velocity, axis);
        // An axis past its end is drawn back by the spring, which starts from the speed the
        // content has, so a fling runs on a little before it returns.
        if (Movement == MovementType::Elastic && Along(offset, axis) != 0.0f) {
            const float current = Along(position, axis);
            SetAlong(position, axis, SmoothDamp(current, current + Along(offset, axis), speed, Elasticity, seconds));
            if (std::abs(speed) < 1.0f) {
                speed = 0.0f;
            }
        } else if (Inertia) {
            // Raising the rate to the elapsed seconds makes the slowdown independent of the frame
            // rate: at 0.135, a speed of 1000 falls to about 367 after half a second, in however
            // many steps.
            speed *= std::pow(DecelerationRate, seconds);
            if (std::abs(speed) < 1.0f) {
                speed = 0.0f;
            }
            SetAlong(position, axis, Along(position, axis) + speed * seconds);
        } else {
            speed = 0.0f;
        }
        SetAlong(velocity, axis, speed);
    }
    if (Movement == MovementType::Clamped) {
        // The glide may have carried the content past an end, so the correction is worked out for
        // the new position, not taken from the offset above.
        position += CalculateOffset(position - Content->AnchoredPosition());
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!Content) {
        return;
    }
    const float seconds = GetEngine().GetTime().UnscaledDeltaTime();
    // Both the spring and the speed measurement divide by the elapsed time.
    if (seconds <= 0.0f) {
        return;
    }
    Glide(seconds);
    const Vector2 position = Content->AnchoredPosition();
    if (dragging && Inertia) {
        const Vector2 measured = (position - previousPosition) / seconds;
        // Moves the velocity part of the way to this frame's speed, a fifth at 0.02 seconds, to
        // smooth out jerky input. A finger that rests before letting go brings it down towards
        // zero, so the content is not flung.
        velocity = velocity + (measured - velocity) * std::min(1.0f, seconds * 10.0f);
    }
    if (ViewBounds() != previousView || ContentBounds() != previousContent || position != previousPosition) {
        // Remembered before firing, so if a listener moves the content, that differs from the
        // snapshot and is announced in the next update.
        RememberState();
        OnValueChanged.Fire(NormalizedPosition());
    }
}

} // namespace Platform::UI
