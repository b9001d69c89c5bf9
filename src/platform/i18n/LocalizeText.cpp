/*
 * Writes the resolved text into the target label on enabling and again at each language change
 * while enabled. The component's own address is the key under which its callback is added and
 * removed.
 */
#include "platform/i18n/LocalizeText.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"

namespace Platform {

void LocalizeText::OnEnable() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        // Removing first keeps a repeated enable from leaving two callbacks.
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Locale&) { Refresh(); });
    }
    Refresh();
}

void LocalizeText::OnDisable() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void LocalizeText::Refresh() {
    auto* service = GetEngine().GetModule<LocalizationService>();
    if (target && service) {
        target->SetText(service->Resolve(text));
    }
}

} // namespace Platform
