/*
 * Debounces the direction of raw gravity: each frame's candidate adds to a timer while unchanged,
 * and a new candidate restarts it.
 */
#include "sensing/PhoneOrientation.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "sensing/AccelerometerQueue.h"

int PhoneOrientation::curDir() {
    const Platform::Vector3 g = AccelerometerQueue::curAcc(false, false);
    for (int i = 0; i < static_cast<int>(OrientationDirections.size()); ++i) {
        if (Platform::Angle(OrientationDirections[static_cast<size_t>(i)], g) < maxAngle) {
            return i;
        }
    }
    return 5;
}

void PhoneOrientation::Update() {
    curOrientationIndex = curDir();
    // A new candidate's first frame counts in full: at 0.03 s a frame, buf runs 0.03, 0.06, 0.09
    // and commits on the third.
    const float seen = curOrientationIndex == chergingOrient ? buf : 0.0f;
    chergingOrient = curOrientationIndex;
    buf = seen + GetEngine().GetTime().DeltaTime();
    if (buf > time) {
        buf = 0.0f;
        curOrientation = curOrientationIndex;
        committed = true;
    }
}
