#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"
#include "sensing/SensorCorrection.h"

#include <array>
#include <deque>
#include <vector>

// How much the averaged reading wanders: each frame it keeps the queue's mean for the last
// Window seconds and gives, per angle, their standard deviation in degrees. The means are kept
// raw, their angles taken with the calibration and reference in force and taken anew when
// either changes, so a new reference or calibration shifts the angles without widening their
// spread.
class ReadingSpread : public Platform::Component {
public:
    static inline Platform::Ref<ReadingSpread> Instance;
    static constexpr float Window = 1.0f; // seconds

    // The spread of the angle in degrees: the held one while the reading is held, 0 before
    // two readings or without a spread in the scene.
    static float Spread(AngleType type);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        Platform::Vector3 raw;        // the queue's mean, in g
        float seconds;                // the frame's duration
        std::array<double, 3> angles; // degrees, by AngleType, corrected by correction
    };

    // The angles of a raw mean corrected by correction.
    std::array<double, 3> AnglesOf(const Platform::Vector3& raw) const;

    std::deque<Entry> entries;
    SensorCorrection correction; // the calibration and reference the angles were taken with
    std::vector<double> values;  // scratch, kept to spare an allocation a frame
    std::array<float, 3> spread{};
};
