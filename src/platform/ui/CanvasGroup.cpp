#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace Platform::UI {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            if (!group->Interactable) {
                return false;
            }
            if (group->IgnoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

} // namespace Platform::UI
