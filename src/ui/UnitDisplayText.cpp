#include "ui/UnitDisplayText.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelManager.h"

#include <iterator>

using Platform::LocalizationService;

void UnitDisplayText::Start() {
    Refresh();
    LevelManager::OnUnitChange.Remove(this);
    LevelManager::OnUnitChange.Add(this, [this] { Refresh(); });
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { Refresh(); });
    }
}

void UnitDisplayText::OnDestroy() {
    LevelManager::OnUnitChange.Remove(this);
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void UnitDisplayText::Refresh() {
    auto* label = GetGameObject().GetComponent<Platform::UI::TextBase>();
    const auto* service = GetEngine().GetModule<LocalizationService>();
    const auto unit = static_cast<size_t>(LevelManager::SlopeUnit());
    if (label && service && unit < std::size(SlopeUnitNames)) {
        label->SetText(service->GetString("SlopeUnit", SlopeUnitNames[unit]));
    }
}
