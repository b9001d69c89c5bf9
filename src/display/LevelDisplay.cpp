/*
 * Writes one angle and its uncertainty into two texts, at a limited rate. Update asks MayChange
 * first, and Show then skips equal figures and equal texts, so a steady reading costs neither
 * formatting nor a redraw.
 */
#include "display/LevelDisplay.h"

#include "platform/core/Engine.h"
#include "platform/render/TextRenderer.h"
#include "sensing/LevelManager.h"

void LevelDisplay::Update() {
    if (MayChange()) {
        Show(LevelManager::Angle(levelAngle, true), levelAngle);
    }
}

bool LevelDisplay::MayChange() const {
    constexpr double kTolerance = 1e-6; // frames of exactly a fifteenth of a second count
    // changedAt starts at minus infinity, so the first frame passes.
    return GetEngine().GetTime().UnscaledTime() - changedAt >= 1 / MaxChangesPerSecond - kTolerance;
}

void LevelDisplay::Show(float degree, AngleType angleType) {
    Figures figures{degree, LevelManager::Uncertainty(angleType), LevelManager::SlopeUnit(),
                    LevelManager::DisplayFormat()};
    if (figures == shown) {
        return;
    }
    bool changed = false;
    const auto set = [&changed](Platform::TextRenderer* renderer, const std::string& value) {
        if (renderer && renderer->GetText() != value) {
            renderer->SetText(value);
            changed = true;
        }
    };
    // Both texts take this one format, so their digits match.
    const std::string format = LevelManager::ShownFormat(degree, figures.uncertainty, figures.unit, figures.format);
    set(degrees, LevelManager::DegreeToDisplayString(degree, figures.unit, format));
    set(uncertainty, LevelManager::UncertaintyDisplayString(degree, figures.uncertainty, figures.unit, format));
    shown = std::move(figures);
    // Only a changed text starts the wait: figures that format alike leave the next real change
    // free to show at once.
    if (changed) {
        changedAt = GetEngine().GetTime().UnscaledTime();
    }
}
