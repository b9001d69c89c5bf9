#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"

#include <array>
#include <deque>
#include <vector>

// How much the averaged reading wanders: each frame it keeps the queue's mean for the last
// Window seconds and gives, per angle, their standard deviation in degrees. The means are kept
// raw and turned by the calibration and reference in force when the spread is computed, so a
// new reference or calibration shifts the angles without widening their spread.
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
        Platform::Vector3 raw; // the queue's mean, in g
        float seconds;         // the frame's duration
    };

    std::deque<Entry> entries;
    std::vector<double> angles; // scratch, kept to spare an allocation a frame
    std::array<float, 3> spread{};
};
