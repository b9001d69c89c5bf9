#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Platform::UI {

class EventSystem;

// What a pointer hit: the front-most graphic's object at a screen point.
struct RaycastResult {
    Ref<GameObject> Object;
    Vector2 ScreenPosition;

    bool IsValid() const { return static_cast<bool>(Object); }
};

// What every event carries: the event system that sends it, and whether a handler has used
// it up (a text field that takes the keys keeps them from moving the selection).
struct BaseEventData {
    explicit BaseEventData(EventSystem& system) : System(&system) {}
    EventSystem* System;
    bool Used = false;
    void Use() { Used = true; }
};

enum class MoveDirection { Left, Up, Right, Down };

// A keyboard or gamepad move sent to the selected object.
struct AxisEventData : BaseEventData {
    AxisEventData(EventSystem& system, MoveDirection direction) : BaseEventData(system), Direction(direction) {}
    MoveDirection Direction;
};

// The state of one pointer (a finger or the mouse), kept from press to release and handed to
// every handler. Positions are screen pixels, origin bottom-left, y up. Every pointer counts
// as the primary button.
struct PointerEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    int PointerId = 0;
    Vector2 Position;
    // Movement since the pointer's previous event.
    Vector2 Delta;
    Vector2 PressPosition;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;

    // The object the pointer is over, and those above it that heard it enter.
    Ref<GameObject> PointerEnter;
    std::vector<Ref<GameObject>> Hovered;
    // The object that handles this press: it gets the release and, when the pointer is released
    // over it without a drag having started elsewhere, the click.
    Ref<GameObject> PointerPress;
    // The object that heard the press, kept until release even after a drag took it over; it
    // hears the pointer's moves while the pointer is down.
    Ref<GameObject> PressTarget;
    // The object that would take a drag of this press.
    Ref<GameObject> PointerDrag;

    bool Pressed = false;
    bool Dragging = false;
    bool EligibleForClick = false;
    // A handler may turn this off when the press is initialised, to start dragging at once.
    bool UseDragThreshold = true;
    // Presses of the same object in quick succession, 1 for a single press.
    int ClickCount = 0;
    double ClickTime = -1.0;
    Ref<GameObject> LastPress;
    // A mouse moves without a button; a finger only while down and hovers nothing after it.
    bool HoversWithoutPress = false;
};

} // namespace Platform::UI
