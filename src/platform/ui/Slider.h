#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

// A value between a minimum and a maximum, shown by a fill and a handle that follow it and set
// by pressing or dragging along the track, or by the arrow keys in steps of a tenth of the
// range (1 with whole numbers). The fill's and the handle's anchors are driven by the value;
// presses are measured in their parents' rectangles (the handle's when there is one).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IMoveHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    // Fired with the new value whenever it changes, unless set without notification.
    CallbackList<float> OnValueChanged;

    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    // Clamped to the range and rounded with whole numbers; notifies only a change.
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Axis GetAxis() const;
    // Right-to-left and top-to-bottom run the value against the axis.
    bool ReverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float StepSize() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void OnEnable() override;

    // Whether a pointer event may move the value: the slider is active and interactable. A
    // control with a gesture test of its own runs it here.
    virtual bool MayDrag(const PointerEventData& eventData);
    // Sets the value from the pointer's place along the track, less the press offset.
    void UpdateDrag(const PointerEventData& eventData);
    // The rectangle presses are measured in: the handle's parent, else the fill's parent.
    RectTransform* ClickRect() const;
    bool HandleContains(Vector2 screen) const;

    // Where within the handle a press on it landed (zero for a press on the track), so that
    // dragging the handle does not make it jump.
    Vector2 offset;

private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateVisuals();

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};

} // namespace Platform::UI
