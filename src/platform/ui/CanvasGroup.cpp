/*
 * Works out what the CanvasGroups mean for an object. Opacity and raycast blocking are folded one
 * level at a time from a value the caller passes down, while interaction is answered by walking up
 * from the object itself.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/core/GameObject.h"

namespace Platform::UI {

namespace {

// Folds the enabled groups of object into what the parent passes down; a group that ignores
// its parents starts afresh.
template <typename T, typename Combine>
T Inherited(const GameObject& object, T fromParent, T CanvasGroup::*field, Combine combine) {
    T value = fromParent;
    ForEachExact<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (group.Enabled()) {
            // A group that ignores its parents also drops what earlier groups on this same object
            // contributed. With 0.5 from the parent, a group of alpha 0.5 gives 0.25, or 0.5 if it
            // ignores its parents.
            value = group.IgnoreParentGroups ? group.*field : combine(value, group.*field);
        }
    });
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
        bool allowed = true;
        bool last = false;
        ForEachExact<CanvasGroup>(*o, [&](const CanvasGroup& group) {
            if (group.Enabled() && !last) {
                allowed = allowed && group.Interactable;
                // A group that forbids interaction or ignores its parents settles the answer:
                // later groups on this object are skipped and the walk goes no higher.
                last = !allowed || group.IgnoreParentGroups;
            }
        });
        if (last) {
            return allowed;
        }
    }
    return true;
}

} // namespace Platform::UI
