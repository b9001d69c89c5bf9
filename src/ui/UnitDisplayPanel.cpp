/*
 * Shows the unit's suffix, and hides its own object while the unit is degrees.
 */
#include "ui/UnitDisplayPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelManager.h"

void UnitDisplayPanel::Start() {
    Refresh();
    LevelManager::OnUnitChange.Remove(this);
    LevelManager::OnUnitChange.Add(this, [this] { Refresh(); });
}

// Unsubscribed here and not on disable: Refresh deactivates this object, and the callback must
// survive that to show it again.
void UnitDisplayPanel::OnDestroy() { LevelManager::OnUnitChange.Remove(this); }

void UnitDisplayPanel::Refresh() {
    const SlopeUnit unit = LevelManager::SlopeUnit();
    GetGameObject().SetActive(unit != SlopeUnit::Degree);
    if (unit != SlopeUnit::Degree && text) {
        text->SetText(LevelManager::GetUnitSuffix(unit));
    }
}
