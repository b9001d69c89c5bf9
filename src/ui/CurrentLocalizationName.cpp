/*
 * Writes the selected locale's name to the label at start and again on each locale change, through
 * a callback keyed by this component. The label is looked up at each refresh; without a service or
 * a label the text stays as it is.
 */
#include "ui/CurrentLocalizationName.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"

using Platform::LocalizationService;

void CurrentLocalizationName::Start() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        Refresh(service->SelectedLocale());
        // Removed first, so that a repeated start does not leave two callbacks behind.
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale& l) { Refresh(l); });
    }
}

void CurrentLocalizationName::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        // The callback captures this component and must not outlive it.
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void CurrentLocalizationName::Refresh(const Platform::Locale& locale) {
    if (auto* label = GetGameObject().GetComponent<Platform::UI::TextBase>()) {
        label->SetText(locale.name);
    }
}
