#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The tints a control's state multiplies into its target graphic.
struct ColorBlock {
    Color Normal{1, 1, 1, 1};
    Color Highlighted{0.96f, 0.96f, 0.96f, 1};
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Selected{1, 1, 1, 1};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};

    const Color& For(SelectionState state) const {
        const Color* byState[] = {&Normal, &Highlighted, &Pressed, &Selected, &Disabled};
        return *byState[static_cast<int>(state)];
    }
};

// The base of the controls: an interactable flag, hover and press tracking, selection on press,
// and the look of each state on a target graphic.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    using SelectionState = UI::SelectionState;

    Ref<Graphic> TargetGraphic;
    ColorBlock Colors;
    // Rings the target graphic while the control is selected (keys act on it then).
    bool ShowFocusRing = false;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The flag and every group above the control allow it to be used.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // Makes the control the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    // A group's flags may change at any time; the look follows each frame.
    void LateUpdate() override { ApplyState(); }
    void ApplyState();

    bool IsPointerInside() const { return pointerInside; }
    bool IsPointerDown() const { return pointerDown; }
    bool HasSelection() const { return hasSelection; }

private:
    bool interactable = true;
    bool pointerInside = false;
    bool pointerDown = false;
    bool hasSelection = false;
};

} // namespace Platform::UI
