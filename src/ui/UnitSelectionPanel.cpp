/*
 * Turns the unit names into picker options and a picked name back into a unit. The options keep
 * the order of SlopeUnitNames, so a position in the list stands for the unit's enum value in both
 * directions. Start fills the list and subscribes to locale changes, which refill it; OnDestroy
 * unsubscribes.
 */
#include "ui/UnitSelectionPanel.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "sensing/LevelManager.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

#include <algorithm>

using Platform::LocalizationService;

void UnitSelectionPanel::Start() {
    FillOptions({});
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        // Removing first keeps a repeated Start from subscribing twice.
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale& l) { FillOptions(l.code); });
    }
}

void UnitSelectionPanel::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        // The handler captures this, so it must not outlive the panel.
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void UnitSelectionPanel::FillOptions(const std::string&) {
    const auto* service = GetEngine().GetModule<LocalizationService>();
    options.clear();
    for (const char* name : SlopeUnitNames) {
        options.push_back(service ? service->GetString("SlopeUnit", name) : std::string(name));
    }
    const auto unit = static_cast<size_t>(LevelManager::SlopeUnit());
    const std::string initial = unit < options.size() ? options[unit] : std::string();
    if (selectOptionListPanel) {
        selectOptionListPanel->Fill(
            options, [this](const std::string& name) { UnitSelected(name); }, initial);
    }
}

void UnitSelectionPanel::UnitSelected(const std::string& unitName) {
    const auto it = std::find(options.begin(), options.end(), unitName);
    // A name that is not in the list leaves the unit as it was, but the screen still closes.
    if (it != options.end()) {
        LevelManager::SetSlopeUnit(static_cast<SlopeUnit>(it - options.begin()));
    }
    UIScreen::CloseScreenOf(*this);
}
