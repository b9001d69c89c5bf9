#include "display/LayoutManager.h"

#include "platform/core/Engine.h"

void LayoutManager::Awake() {
    Instance = this;
    // Applied as stored, without a range test and without writing it back.
    ApplyLayoutSetup(GetEngine().Settings().GetInt(saveKey, 1));
}

void LayoutManager::ApplyLayoutSetup(int index) {
    layoutIndex = index;
    for (size_t k = 0; k < layouts.size(); ++k) {
        for (Platform::GameObject* element : layouts[k].elements) {
            element->SetActive(static_cast<int>(k) == index);
        }
    }
}

void LayoutManager::SetLayout(int index) {
    if (!Instance || index < 0 || index >= static_cast<int>(Instance->layouts.size())) {
        return;
    }
    Instance->ApplyLayoutSetup(index);
    Instance->GetEngine().Settings().SetInt(saveKey, index);
}

void LayoutManager::SwitchLayout() {
    if (!Instance) {
        return;
    }
    // A stored index below -1 has no next layout either: it goes to the first, as one past the
    // end does, instead of leaving the switch stuck.
    const int next = layoutIndex + 1;
    SetLayout(next >= 0 && next < static_cast<int>(Instance->layouts.size()) ? next : 0);
}
