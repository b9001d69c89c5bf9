#include "sensing/LevelFeedback.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sensing/LevelManager.h"

#include <string>

namespace {

// Soft: a high, quiet, short sine, heard over work without startling.
constexpr Platform::Tone kLevelTone{880.0f, 0.12f, 0.25f};
constexpr int kPulseMilliseconds = 40;

} // namespace

void LevelFeedback::Awake() {
    Instance = this;
    const int stored = GetEngine().Settings().GetInt(ModeKey, static_cast<int>(FeedbackMode::Off));
    if (stored < static_cast<int>(FeedbackMode::Off) || stored > static_cast<int>(FeedbackMode::SoundAndVibration)) {
        Platform::Log::Warning(std::string(ModeKey) + " " + std::to_string(stored) +
                               " is no feedback mode; the level stays silent");
        mode = FeedbackMode::Off;
    } else {
        mode = static_cast<FeedbackMode>(stored);
    }
    OnModeChange.Fire();
}

void LevelFeedback::SetMode(FeedbackMode value) {
    mode = value;
    if (!Instance || !Instance->GetEngine().Settings().SetInt(ModeKey, static_cast<int>(value))) {
        Platform::Log::Warning("The level feedback could not be stored; it holds for this run only");
    }
    OnModeChange.Fire();
}

bool LevelFeedback::Observe(float centreAngle) {
    if (!level && centreAngle < EnterLevel) {
        level = true;
        return true;
    }
    if (level && centreAngle > LeaveLevel) {
        level = false;
    }
    return false;
}

void LevelFeedback::LateUpdate() {
    // The reading this takes is frozen while held, so an arrival at level during a hold sounds
    // once the reading is live again.
    if (!Observe(LevelManager::Angle(AngleType::Center, true)) || mode == FeedbackMode::Off) {
        return;
    }
    Platform::Feedback& feedback = GetEngine().GetFeedback();
    feedback.PlayTone(kLevelTone);
    if (mode == FeedbackMode::SoundAndVibration) {
        feedback.Vibrate(kPulseMilliseconds);
    }
}
