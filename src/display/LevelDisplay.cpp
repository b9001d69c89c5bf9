#include "display/LevelDisplay.h"

#include "platform/core/Engine.h"
#include "platform/render/TextRenderer.h"
#include "sensing/LevelManager.h"

void LevelDisplay::Update() {
    if (MayChange()) {
        Show(LevelManager::AngleDisplayString(levelAngle), levelAngle);
    }
}

bool LevelDisplay::MayChange() const {
    constexpr double kTolerance = 1e-6; // frames of exactly a fifteenth of a second count
    return GetEngine().GetTime().UnscaledTime() - changedAt >= 1 / MaxChangesPerSecond - kTolerance;
}

void LevelDisplay::Show(const std::string& text, AngleType angleType) {
    bool changed = false;
    const auto set = [&changed](Platform::TextRenderer* renderer, const std::string& value) {
        if (renderer && renderer->GetText() != value) {
            renderer->SetText(value);
            changed = true;
        }
    };
    set(degrees, text);
    set(uncertainty, LevelManager::UncertaintyDisplayString(angleType));
    if (changed) {
        changedAt = GetEngine().GetTime().UnscaledTime();
    }
}
