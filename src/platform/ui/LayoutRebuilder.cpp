#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

namespace {

// The pass asks every object; the two containers are found by their exact types, cheaply.
LayoutGroup* EnabledGroup(const GameObject& object) {
    LayoutGroup* group = ExactComponent<VerticalLayoutGroup>(object);
    if (!group) {
        group = ExactComponent<HorizontalLayoutGroup>(object);
    }
    return group && group->Enabled() && object.ActiveInHierarchy() ? group : nullptr;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    root.Sync();
    GameObject& object = root.GetGameObject();
    LayoutGroup* group = EnabledGroup(object);
    if (group) {
        group->ArrangeAcross();
    }
    // Inactive parts are not drawn or touched; they are laid out when they become active.
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& childObject = object.Child(i);
        if (!childObject.ActiveSelf()) {
            continue;
        }
        if (auto* child = ExactComponent<RectTransform>(childObject)) {
            ForceRebuildLayoutImmediate(*child);
        }
    }
    if (group) {
        group->ArrangeAlong();
    }
}

} // namespace Platform::UI
