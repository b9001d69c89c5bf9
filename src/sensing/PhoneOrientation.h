#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <array>

// Finds which edge or face of the phone points down, from the raw gravity vector, and commits
// a direction once it has lasted longer than 0.08 s. The calibration procedure reads the
// committed one to know which edge the phone stands on.
class PhoneOrientation : public Platform::Component {
public:
    // Gravity directions by index: standing on the top, right, bottom or left edge, lying face
    // up, lying face down (also "none within 25° of any").
    static constexpr std::array<Platform::Vector3, 6> OrientationDirections{
        {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};

    // The committed index; 0 until the first commit. Kept across frames and screens.
    static inline int curOrientation = 0;
    // Whether curOrientation has been committed at all, rather than holding its first value.
    static inline bool committed = false;

    // The first index within 25° of the raw gravity vector; 5 when none is.
    static int curDir();

protected:
    void Update() override;

private:
    static constexpr float time = 0.08f; // seconds a candidate must last
    static constexpr float maxAngle = 25.0f;

    int curOrientationIndex = 0;
    int chergingOrient = 0;
    float buf = 0.0f;
};
