#include "display/SwitchLayoutButton.h"

#include "display/LayoutManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void SwitchLayoutButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [] { LayoutManager::SwitchLayout(); });
    }
}

void SwitchLayoutButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}
