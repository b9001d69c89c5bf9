#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

// A sensor's own error as the calibration measures it, in g: its offset, and how the phone's
// body tilts lying face up (a camera bump lifts one end), seen as a shift of the face-up reading.
struct SensorError {
    Platform::Vector3 offset;
    Platform::Vector3 faceUpTilt;

    bool operator==(const SensorError&) const = default;
};

// What turns the queue's raw mean into the calibrated vector: the error is subtracted, the
// face-up tilt weighted by how flat the phone lies face up (fully flat, not at all on an edge or
// face down), then the result is turned by rotation. A slot measured with its offset has the
// identity here; an older slot, known only by its angles, has their rotation and no error.
struct SensorCorrection {
    Platform::Quaternion rotation;
    SensorError error;

    Platform::Vector3 Apply(const Platform::Vector3& raw) const;
    bool operator==(const SensorCorrection&) const = default;
};
