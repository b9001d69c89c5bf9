#pragma once

#include "platform/core/Input.h"
#include "platform/ui/PointerEventData.h"

#include <map>

namespace Platform::UI {

class EventSystem;

// Turns one pointer's raw events into the handlers' events: enter and exit as the pointer
// crosses objects, press and release, click, moves, and a drag once the pointer has moved more
// than the drag threshold from its press point. When a drag starts on another object than the
// pressed one, the pressed one gets its release at once and no click.
class PointerDispatcher {
public:
    explicit PointerDispatcher(EventSystem& system_) : system(system_) {}

    void Process(const PointerEvent& event);
    const PointerEventData* Find(int pointerId) const;

private:
    PointerEventData& StateFor(int pointerId);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);
    void MoveAndDrag(PointerEventData& data);
    void SendMove(PointerEventData& data);
    void Drag(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* entered);
    void DeselectIfSelectionChanged(GameObject* pressed);

    EventSystem& system;
    std::map<int, PointerEventData> states; // stable addresses while handlers hold them
};

} // namespace Platform::UI
