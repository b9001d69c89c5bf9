#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

#include <array>

// Freezes the level's reading: while held, the calibrated, zeroed gravity vector that every
// reader of the reading takes from AccelerometerQueue::curAcc, and the spread of each angle,
// stay as they were at the moment of holding. The raw and unzeroed vectors stay live, since
// the calibration and the phone's orientation follow the sensor itself.
class ReadingHold : public Platform::Component {
public:
    static inline Platform::Ref<ReadingHold> Instance;
    // Fired after every change of the hold.
    static inline Platform::CallbackList<> OnChange;

    struct Reading {
        Platform::Vector3 gravity;   // calibrated, zeroed, in g
        std::array<float, 3> spread; // degrees, by AngleType
        Platform::DateTime taken;    // local time of holding
    };

    // Whether the reading is held now; false without a hold component in the scene.
    static bool IsHeld();
    // The held reading, or nullptr while the reading is live.
    static const Reading* Held();
    // Holds the present reading, or releases a held one. Before the first reading it does nothing.
    static void Toggle();

protected:
    void Awake() override;

private:
    Reading reading{};
    bool held = false;
};
