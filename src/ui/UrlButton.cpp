#include "ui/UrlButton.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

void UrlButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [this] { OpenLink(); });
    }
}

void UrlButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}

void UrlButton::OpenLink() { GetEngine().GetApplication().OpenUrl(url); }
