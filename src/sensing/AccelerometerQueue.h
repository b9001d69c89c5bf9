#pragma once

#include "platform/core/AccelerationSample.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "sensing/SensorCorrection.h"

#include <deque>
#include <span>

// The only reader of the accelerometer. Each frame it appends the new samples, averages the
// whole window into the gravity vector, corrects it by the calibration in force and trims the
// window back to the averaging time. Everything else reads gravity through curAcc().
class AccelerometerQueue : public Platform::Component {
public:
    static inline Platform::Ref<AccelerometerQueue> Instance;

    // The averaging time in seconds, persisted under "CalcTime". Not range-limited here; a
    // non-finite value is refused, since it would stop the window from ever being trimmed.
    static float CalcTime();
    static void SetCalcTime(float seconds);

    // The mean gravity vector in g, raw or calibrated, optionally turned by the reference
    // rotation, which is evaluated anew at each call. Reads the vectors of the latest update and
    // never touches the window; (0, 0, 0) when there is no queue. The calibrated, zeroed vector
    // is the level's reading: while ReadingHold holds it, that is the held vector.
    static Platform::Vector3 curAcc(bool calibrated, bool zeroed);
    // What takes the raw mean to the calibrated, zeroed one, with the calibration and the
    // reference in force now.
    static SensorCorrection ReadingCorrection();

    // The coarsest step, in g, that the window's samples were rounded to; 0 when none was (or
    // without a queue).
    static float Resolution();
    // Samples in the current window, oldest first.
    const std::deque<Platform::AccelerationSample>& Events() const { return events; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Appends the frame's samples, dropping those with a non-finite or implausible reading or a non-finite or
    // negative deltaTime.
    void appendSamples(std::span<const Platform::AccelerationSample> samples);
    // Drops the oldest samples while the window, t seconds long, exceeds calcTime; the newest
    // sample always stays.
    void reduceEvents(float t);

    std::deque<Platform::AccelerationSample> events;
    float calcTime = 0.4f;
    Platform::Vector3 gravityVec{0, 1, 0};
    Platform::Vector3 gravityVecCalibrated{0, 1, 0};
    // A faulty sensor may send bad readings at its full rate; one log line says enough.
    bool reportedBadSample = false;
};
