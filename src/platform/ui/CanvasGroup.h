#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

// Settings for an object and everything under it: an opacity that multiplies with the groups
// above, whether its controls can be used, and whether it catches pointer input at all. Only
// enabled groups count; a group that ignores its parents starts the chain afresh.
class CanvasGroup final : public UIBehaviour {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    // False lets the pointer through to whatever lies behind.
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // Whether the groups on object and above let its controls be used.
    static bool AllowsInteraction(const GameObject& object);
    // The opacity of object's own groups applied to what its parent passes down.
    static float InheritedAlpha(const GameObject& object, float parentAlpha);
    // Whether object catches the pointer, given whether its parent does.
    static bool InheritedBlocksRaycasts(const GameObject& object, bool parentsBlock);
};

} // namespace Platform::UI
