#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace Platform::UI {

namespace {

// Folds the enabled groups of object into what the parent passes down; a group that ignores
// its parents starts afresh.
template <typename T, typename Combine>
T Inherited(const GameObject& object, T fromParent, T CanvasGroup::*field, Combine combine) {
    T value = fromParent;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            value = group->IgnoreParentGroups ? group->*field : combine(value, group->*field);
        }
    }
    return value;
}

} // namespace

float CanvasGroup::InheritedAlpha(const GameObject& object, float parentAlpha) {
    return Inherited(object, parentAlpha, &CanvasGroup::Alpha, [](float a, float b) { return a * b; });
}

bool CanvasGroup::InheritedBlocksRaycasts(const GameObject& object, bool parentsBlock) {
    return Inherited(object, parentsBlock, &CanvasGroup::BlocksRaycasts, [](bool a, bool b) { return a && b; });
}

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
