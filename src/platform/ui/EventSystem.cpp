/*
 * Carries a frame's input to the interface's objects. OnInput refreshes the canvases, sends the
 * keys to the selected object and then hands each pointer event to the dispatcher. The list of
 * canvases that register themselves here is shared by the refresh and by Raycast. The selection
 * has a single setter, which tells the old and the new object and turns away nested changes.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <optional>

namespace Platform::UI {

namespace {

// An empty result lets the caller go on to test for Enter.
std::optional<MoveDirection> DirectionOf(Key key) {
    switch (key) {
    case Key::Left:
        return MoveDirection::Left;
    case Key::Right:
        return MoveDirection::Right;
    case Key::Up:
        return MoveDirection::Up;
    case Key::Down:
        return MoveDirection::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

EventSystem* EventSystem::Of(const Engine& engine) { return engine.GetModule<EventSystem>(); }

// The selection switches between the two calls: OnDeselect still finds the old object selected and
// OnSelect already finds the new one, which InputField relies on to start editing. A change asked
// for inside either handler is dropped.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (changingSelection) {
        Log::Warning("Event system: a selection change was asked for while the selection was changing; ignored");
        return;
    }
    if (object == selected.Get()) {
        return;
    }
    changingSelection = true;
    BaseEventData data(*this);
    ExecuteEvents::Execute<IDeselectHandler>(selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    changingSelection = false;
}

bool EventSystem::PointerReleasedThisFrame(int pointerId) const {
    const auto events = engine.GetInput().PointerEvents();
    return std::any_of(events.begin(), events.end(), [&](const PointerEvent& e) {
        return e.pointerId == pointerId && (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel);
    });
}

RaycastResult EventSystem::Raycast(Vector2 screen) const { return Raycaster::Raycast(canvases, screen); }

void EventSystem::RefreshCanvases() {
    const std::vector<InterfaceCanvas*> all = canvases; // a refresh may enable or disable canvases
    for (InterfaceCanvas* canvas : all) {
        // Looked up in the live list, since an earlier refresh in this pass may have unregistered
        // the canvas and its pointer may no longer be valid.
        if (std::find(canvases.begin(), canvases.end(), canvas) != canvases.end()) {
            canvas->Refresh();
        }
    }
}

// Keys go before pointer events, so they reach the object that was selected before this frame's
// presses.
void EventSystem::OnInput() {
    RefreshCanvases();
    SendKeysToSelected();
    for (const PointerEvent& event : engine.GetInput().PointerEvents()) {
        pointers.Process(event);
    }
}

void EventSystem::SendKeysToSelected() {
    if (!selected) {
        return;
    }
    BaseEventData update(*this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected.Get(),
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(update); });
    if (update.Used) {
        return; // the selected object took the keys itself
    }
    // The selection is read again for each key: when a handler moves it, the remaining keys go to
    // the new object.
    for (const Key key : engine.GetInput().KeysDown()) {
        if (const auto direction = DirectionOf(key)) {
            AxisEventData move(*this, *direction);
            ExecuteEvents::Execute<IMoveHandler>(selected.Get(), [&](IMoveHandler& h) { h.OnMove(move); });
        } else if (key == Key::Enter) {
            BaseEventData submit(*this);
            ExecuteEvents::Execute<ISubmitHandler>(selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(submit); });
        }
    }
}

void EventSystem::Register(InterfaceCanvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) {
        canvases.push_back(&canvas);
    }
}

void EventSystem::Unregister(InterfaceCanvas& canvas) { std::erase(canvases, &canvas); }

} // namespace Platform::UI
