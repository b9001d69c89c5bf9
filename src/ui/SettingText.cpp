/*
 * Sends the start, the setting's change and the locale's change through the same Refresh, which
 * asks the subclass for its text anew each time. Without a localization service only the first two
 * apply.
 */
#include "ui/SettingText.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"

using Platform::LocalizationService;

void SettingText::Start() {
    Refresh();
    changed.Remove(this);
    changed.Add(this, [this] { Refresh(); });
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { Refresh(); });
    }
}

void SettingText::OnDestroy() {
    // Both lists hold callbacks that capture this object, so they must be removed before it goes.
    changed.Remove(this);
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void SettingText::Refresh() {
    auto* label = GetGameObject().GetComponent<Platform::UI::TextBase>();
    if (const std::string text = Text(); label && !text.empty()) {
        label->SetText(text);
    }
}
