#include "display/LevelDisplay.h"

#include "platform/render/TextRenderer.h"
#include "sensing/LevelManager.h"

void LevelDisplay::Update() {
    if (degrees) {
        degrees->SetText(LevelManager::AngleDisplayString(levelAngle));
    }
    ShowUncertainty(levelAngle);
}

void LevelDisplay::ShowUncertainty(AngleType angleType) {
    if (uncertainty) {
        uncertainty->SetText(LevelManager::UncertaintyDisplayString(angleType));
    }
}
