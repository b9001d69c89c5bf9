/*
 * Uses the SlopeUnit value as an index into SlopeUnitNames and looks that name up as a
 * localization key; without the service, or with a value past the table, the text is empty.
 */
#include "ui/UnitDisplayText.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "sensing/LevelManager.h"

#include <iterator>

UnitDisplayText::UnitDisplayText() : SettingText(LevelManager::OnUnitChange) {}

std::string UnitDisplayText::Text() const {
    const auto* service = GetEngine().GetModule<Platform::LocalizationService>();
    const auto unit = static_cast<size_t>(LevelManager::SlopeUnit());
    return service && unit < std::size(SlopeUnitNames) ? service->GetString("SlopeUnit", SlopeUnitNames[unit]) : "";
}
