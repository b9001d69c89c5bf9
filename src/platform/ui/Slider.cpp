/*
 * Keeps one value within its limits and turns pointer presses, drags, move events and setter calls
 * into changes of it. Each change goes through Set, which clamps, skips an unchanged value, moves
 * the fill and handle, and then notifies. A pointer takes the longer path: OnPointerDown settles
 * the press offset, and UpdateDrag turns the screen position into a fraction of the track, which
 * SetNormalizedValue maps onto the range.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void Slider::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue = v;
    // Passing the present value through Set again pulls it into the new range and notifies if that
    // moved it.
    Set(value, true);
    // Needed even so: Set returns early for an unchanged value, yet its place on the track depends
    // on the limits. A value of 5 in 0 to 10 stands at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
    UpdateVisuals();
}

Axis Slider::GetAxis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                      : Axis::Vertical;
}

float Slider::StepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

float Slider::ClampValue(float input) const {
    // The limits may be given in either order, while std::clamp requires the lower one first.
    float v = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float input, bool notify) {
    // A NaN would pass through the clamp and compare unequal to the stored value, so it would be
    // kept and fired.
    if (!std::isfinite(input)) {
        Log::Warning("Slider \"" + GetGameObject().Name() + "\": ignored a value that is not a number");
        return;
    }
    const float clamped = ClampValue(input);
    if (clamped == value) {
        return;
    }
    value = clamped;
    // Moved before the callbacks run, so listeners find the anchors matching the new value.
    UpdateVisuals();
    if (notify) {
        OnValueChanged.Fire(value);
    }
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) {
        return 0.0f;
    }
    // Also holds for swapped limits, as both differences change sign: 7.5 between 10 and 0 gives
    // -2.5 / -10 = 0.25.
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = ReverseValue() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // At a normalized 0.3, left to right spans 0 to 0.3; right to left has n = 0.7 and spans
        // 0.7 to 1.
        SetAlong(ReverseValue() ? min : max, GetAxis(), n); // the fill runs from the value's start
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        SetAlong(min, GetAxis(), n);
        SetAlong(max, GetAxis(), n);
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::ClickRect() const {
    if (const RectTransform* handle = HandleRect.Get()) {
        return handle->ParentRect();
    }
    if (const RectTransform* fill = FillRect.Get()) {
        return fill->ParentRect();
    }
    return nullptr;
}

bool Slider::HandleContains(Vector2 screen) const {
    const RectTransform* handle = HandleRect.Get();
    return handle && handle->ContainsScreenPoint(screen);
}

bool Slider::MayDrag(const PointerEventData&) { return IsActiveAndEnabled() && IsInteractable(); }

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = ClickRect();
    if (!area) {
        return;
    }
    const Rect rect = area->GetRect();
    const float length = Along(rect.Size(), GetAxis());
    if (length <= 0.0f) {
        return;
    }
    const Vector2 local = area->ScreenToLocal(eventData.Position) - Vector2{rect.x, rect.y} - offset;
    const float along = Clamp01(Along(local, GetAxis()) / length);
    SetNormalizedValue(ReverseValue() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // The offset lasts from one press to the next, so an old one must not shift a press on the
    // track.
    offset = {};
    const Vector2 pressed = eventData.PointerPressRaycast.ScreenPosition;
    if (ClickRect() && HandleContains(pressed)) {
        offset = HandleRect->ScreenToLocal(pressed);
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    const bool horizontal = GetAxis() == Axis::Horizontal;
    // The sign follows the direction, so a move to the right goes right on screen even where that
    // lowers the value.
    const float step = ReverseValue() ? -StepSize() : StepSize();
    switch (eventData.Direction) {
    case MoveDirection::Left:
    case MoveDirection::Down:
        // Left counts only on a horizontal slider and Down only on a vertical one; the case below
        // pairs Right and Up likewise.
        if (horizontal == (eventData.Direction == MoveDirection::Left)) {
            SetValue(value - step);
        }
        break;
    case MoveDirection::Right:
    case MoveDirection::Up:
        if (horizontal == (eventData.Direction == MoveDirection::Right)) {
            SetValue(value + step);
        }
        break;
    }
    eventData.Use();
}

} // namespace Platform::UI
