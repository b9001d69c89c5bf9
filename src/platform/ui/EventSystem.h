#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerDispatcher.h"

#include <vector>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace Platform::UI {

class InterfaceCanvas;

// Sends the frame's input to the interface: in the input phase it brings the canvases' layout
// up to date, then gives the selected object its per-frame update and its key events (arrows
// as moves, Enter as submit), then dispatches every pointer event in order. After the frame's
// updates it refreshes the layout again for drawing. Add one to the engine:
// `engine.AddModule<UI::EventSystem>(engine)`.
class EventSystem final : public EngineModule {
public:
    explicit EventSystem(Engine& engine_) : engine(engine_), pointers(*this) {}

    static EventSystem* Of(const Engine& engine);

    // A press becomes a drag once the pointer is more than this many pixels from where it went
    // down.
    int DragThreshold = 10;

    GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
    // Tells the old selection it lost the selection and the new one it has it.
    void SetSelectedGameObject(GameObject* object);

    // The state of a pointer that is down, or a mouse that hovers; nullptr otherwise.
    const PointerEventData* Pointer(int pointerId) const { return pointers.Find(pointerId); }
    // Whether the pointer went up (or was cancelled) in this frame.
    bool PointerReleasedThisFrame(int pointerId) const;
    RaycastResult Raycast(Vector2 screen) const;

    const std::vector<InterfaceCanvas*>& Canvases() const { return canvases; }
    void RefreshCanvases();
    Engine& GetEngine() const { return engine; }

    void OnInput() override;
    void LateUpdate() override { RefreshCanvases(); }

private:
    friend class InterfaceCanvas;
    void Register(InterfaceCanvas& canvas);
    void Unregister(InterfaceCanvas& canvas);
    void SendKeysToSelected();

    Engine& engine;
    PointerDispatcher pointers;
    std::vector<InterfaceCanvas*> canvases;
    Ref<GameObject> selected;
    bool changingSelection = false;
};

} // namespace Platform::UI
