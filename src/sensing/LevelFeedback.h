#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

// What the level does when the surface becomes level.
enum class FeedbackMode { Off = 0, Sound = 1, SoundAndVibration = 2 };

// A short soft tone, and with vibration on one pulse, when the calibrated, zeroed centre angle
// becomes level. Level below EnterLevel degrees; not level again until above LeaveLevel, so a
// noisy reading that sits on the threshold sounds once, not at every crossing. The mode is
// persisted under ModeKey (0, 1, 2); the rule runs in every mode, so switching feedback on while
// level stays silent until the surface has left level and come back.
class LevelFeedback : public Platform::Component {
public:
    static inline Platform::Ref<LevelFeedback> Instance;
    static constexpr std::string_view ModeKey = "LevelFeedback";
    static constexpr float EnterLevel = 0.10f;
    static constexpr float LeaveLevel = 0.15f;
    static inline Platform::CallbackList<> OnModeChange;

    static FeedbackMode Mode() { return mode; }
    // Persists the mode and fires OnModeChange.
    static void SetMode(FeedbackMode value);

    // Takes the next centre angle in degrees; true when the surface has just become level. A
    // NaN changes nothing.
    bool Observe(float centreAngle);
    bool IsLevel() const { return level; }

protected:
    // Reads the mode; a stored value that is no mode is logged and counts as off, and stays
    // stored as it was.
    void Awake() override;
    // After every Update, so the frame's reading is complete.
    void LateUpdate() override;

private:
    static inline FeedbackMode mode = FeedbackMode::Off;
    bool level = false;
};
