#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

namespace {

LayoutGroup* EnabledGroup(const GameObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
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
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) {
            ForceRebuildLayoutImmediate(*child);
        }
    }
    if (group) {
        group->ArrangeAlong();
    }
}

} // namespace Platform::UI
