#include "display/LevelDisplayRound.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextRenderer.h"
#include "sensing/LevelManager.h"

void LevelDisplayRound::Update() {
    if (!MayChange()) {
        return; // the arrow changes with the digits beside it
    }
    const float a = LevelManager::Angle(AngleType::Center, true);
    Show(a, AngleType::Center);
    // Compared in double: the float nearest 0.11 lies just below it and still counts as level.
    const bool tilted = static_cast<double>(a) >= 0.11;
    for (Platform::GameObject* indicator : components) {
        indicator->SetActive(tilted);
    }
}
