/*
 * Keeps one state per pointer id and turns each raw event into calls on the handlers of the
 * objects concerned. Process refreshes the position and the raycast first, since the later steps
 * read them from the state, then runs Press, MoveAndDrag or Release according to the phase. Press
 * picks the objects that will take the release and the drag, Drag may end the press early in
 * favour of the dragged object, and Release finishes both and clears them. Hover is updated before
 * press and move handlers run, so an object hears the enter before either.
 */
#include "platform/ui/PointerDispatcher.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

#include <algorithm>

namespace Platform::UI {

namespace {

// Presses of one object closer together than this count as a double click.
constexpr double kMultiClickSeconds = 0.3;

// The nearest object that is a or above a and also b or above b.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Null when either object is null or they share no ancestor; the walks in UpdateHover then run
    // up to the topmost parent.
    for (GameObject* x = a; x; x = x->Parent()) {
        if (b == x || (b && b->IsChildOf(*x))) {
            return x;
        }
    }
    return nullptr;
}

} // namespace

const PointerEventData* PointerDispatcher::Find(int pointerId) const {
    const auto it = states.find(pointerId);
    return it == states.end() ? nullptr : &it->second;
}

PointerEventData& PointerDispatcher::StateFor(int pointerId) {
    auto it = states.find(pointerId);
    if (it == states.end()) {
        it = states.emplace(pointerId, PointerEventData(system)).first;
        it->second.PointerId = pointerId;
    }
    return it->second;
}

void PointerDispatcher::Process(const PointerEvent& event) {
    const bool known = states.contains(event.pointerId);
    PointerEventData& data = StateFor(event.pointerId);
    // Taken before Position is overwritten. A new pointer starts with zero, or its first event
    // would look like a jump from the origin.
    data.Delta = known ? event.position - data.Position : Vector2{};
    data.Position = event.position;
    data.PointerCurrentRaycast = system.Raycast(event.position);

    switch (event.phase) {
    case PointerPhase::Down:
        if (data.Pressed) {
            Release(data, true); // a second press without a release in between
        }
        UpdateHover(data, data.PointerCurrentRaycast.Object.Get());
        Press(data);
        break;
    case PointerPhase::Move:
        // Stays set once a pointer has moved unpressed, so its state and its hover outlive later
        // releases.
        data.HoversWithoutPress = data.HoversWithoutPress || !data.Pressed;
        MoveAndDrag(data);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        // A lift at a new place counts as a move first, so a drag reaches its last position before
        // it ends.
        if (data.Delta != Vector2{}) {
            MoveAndDrag(data);
        }
        if (data.Pressed) {
            Release(data, event.phase == PointerPhase::Cancel);
        }
        break;
    }
    // Comes last, as data refers into the map entry that is erased here.
    if (!data.Pressed && !data.HoversWithoutPress) {
        states.erase(event.pointerId); // a lifted finger hovers nothing
    }
}

void PointerDispatcher::Press(PointerEventData& data) {
    data.Pressed = true;
    data.EligibleForClick = true;
    data.Dragging = false;
    // Turned on again for each press, before OnInitializePotentialDrag gets its chance to turn it
    // off.
    data.UseDragThreshold = true;
    data.Delta = {};
    data.PressPosition = data.Position;
    data.PointerPressRaycast = data.PointerCurrentRaycast;

    GameObject* over = data.PointerCurrentRaycast.Object.Get();
    // Runs before the press handlers, so that an object that selects itself in OnPointerDown keeps
    // the selection.
    DeselectIfSelectionChanged(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses can still be clicked.
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    }
    const double now = system.GetEngine().GetTime().UnscaledTime();
    // Each press is timed from the one before it: for a pointer that kept its state, presses of
    // one object at 1.0, 1.2 and 1.4 s count 1, 2 and 3. The null check keeps presses on nothing
    // from adding up.
    const bool again = pressed && data.LastPress == pressed && now - data.ClickTime < kMultiClickSeconds;
    data.ClickCount = again ? data.ClickCount + 1 : 1;
    data.ClickTime = now;
    data.PointerPress = pressed;
    data.PressTarget = pressed;

    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.PointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerDispatcher::Release(PointerEventData& data, bool cancelled) {
    GameObject* over = data.PointerCurrentRaycast.Object.Get();
    GameObject* pressed = data.PointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must lead to the same object the press chose. A cancelled press gets its
    // OnPointerUp but no click.
    if (!cancelled && pressed && data.EligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == pressed) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.Dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.Pressed = false;
    data.Dragging = false;
    data.EligibleForClick = false;
    // Null when a drag took the press over, so the next press counts as a first one.
    data.LastPress = pressed;
    data.PointerPress = nullptr;
    data.PressTarget = nullptr;
    data.PointerDrag = nullptr;
    if (!data.HoversWithoutPress) {
        UpdateHover(data, nullptr);
    }
}

void PointerDispatcher::MoveAndDrag(PointerEventData& data) {
    UpdateHover(data, data.PointerCurrentRaycast.Object.Get());
    SendMove(data);
    Drag(data);
}

void PointerDispatcher::SendMove(PointerEventData& data) {
    // A copy, so the press target can be added and a handler that alters Hovered does not disturb
    // the loop.
    std::vector<Ref<GameObject>> targets = data.Hovered;
    if (data.PressTarget && std::find(targets.begin(), targets.end(), data.PressTarget) == targets.end()) {
        targets.push_back(data.PressTarget);
    }
    for (const Ref<GameObject>& target : targets) {
        ExecuteEvents::Execute<IPointerMoveHandler>(target.Get(),
                                                    [&](IPointerMoveHandler& h) { h.OnPointerMove(data); });
    }
}

void PointerDispatcher::Drag(PointerEventData& data) {
    GameObject* dragged = data.PointerDrag.Get();
    if (!data.Pressed || !dragged || data.Delta == Vector2{}) {
        return;
    }
    if (!data.Dragging) {
        const float threshold = static_cast<float>(system.DragThreshold);
        // Squares are compared to spare the root. With a threshold of 10, a movement of (6, 8) is
        // exactly 10 and not yet a drag; (7, 8) is.
        const bool beyond = (data.Position - data.PressPosition).SqrMagnitude() > threshold * threshold;
        if (data.UseDragThreshold && !beyond) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.Dragging = true;
    }
    // An object that takes both the press and the drag keeps its press, and so may still be
    // clicked at the end.
    if (GameObject* pressed = data.PointerPress.Get(); pressed && pressed != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerDispatcher::UpdateHover(PointerEventData& data, GameObject* entered) {
    GameObject* previous = data.PointerEnter.Get();
    if (previous == entered && entered) {
        return;
    }
    const auto exit = [&](GameObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase(data.Hovered, Ref<GameObject>(o));
    };
    // Without a path from one object to the other, Hovered itself names who hears the exit. The
    // loop runs over a copy because exit erases from the list.
    if (!entered || !previous) {
        const std::vector<Ref<GameObject>> hovered = data.Hovered;
        for (const Ref<GameObject>& o : hovered) {
            exit(o.Get());
        }
        data.Hovered.clear();
        data.PointerEnter = nullptr;
        if (!entered) {
            return;
        }
    }
    // Moving from a label in one button to a second button of the same panel, the label and the
    // first button hear the exit, the second button the enter, and the shared panel nothing.
    GameObject* root = CommonRoot(previous, entered);
    for (GameObject* o = previous; o && o != root; o = o->Parent()) {
        exit(o);
    }
    data.PointerEnter = entered;
    for (GameObject* o = entered; o && o != root; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.Hovered.push_back(o);
    }
}

void PointerDispatcher::DeselectIfSelectionChanged(GameObject* pressed) {
    // Pressing the selected object or something inside it leads to the same handler and keeps the
    // selection; with nothing selected and nothing selectable pressed, both sides are null.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != system.CurrentSelectedGameObject()) {
        system.SetSelectedGameObject(nullptr);
    }
}

} // namespace Platform::UI
