/*
 * Keeps members sorted by wakeOrder through binary search, and corrects next whenever an insert or
 * erase shifts the entries a running pass has yet to call.
 */
#include "platform/core/HookList.h"

#include <algorithm>

namespace Platform {

std::vector<Component*>::iterator HookList::Place(const Component& component) {
    return std::lower_bound(members.begin(), members.end(), component.wakeOrder,
                            [](const Component* member, long order) { return member->wakeOrder < order; });
}

void HookList::Join(Component& component) {
    const auto at = Place(component);
    if (at != members.end() && *at == &component) {
        return;
    }
    members.insert(at, &component);
    // With orders 2, 5, 9 and 5 just called, joining 3 moves 9 to index 3, so next goes from 2 to
    // 3.
    next += component.wakeOrder <= passed ? 1 : 0;
}

void HookList::Leave(Component& component) {
    const auto at = Place(component);
    if (at == members.end() || *at != &component) {
        return;
    }
    const auto index = static_cast<size_t>(at - members.begin());
    members.erase(at);
    next -= index < next ? 1 : 0;
}

} // namespace Platform
