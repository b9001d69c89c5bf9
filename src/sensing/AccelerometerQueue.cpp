/*
 * Smooths accelerometer samples into a mean gravity vector and hands it out raw, corrected or
 * turned by the reference. Update runs in a fixed order: append, average, correct, trim. The two
 * stored vectors change only there, so callers of curAcc between updates share the same mean. The
 * averaging time is read from the settings in Start and written back by SetCalcTime.
 */
#include "sensing/AccelerometerQueue.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "sensing/CalibrationManager.h"
#include "sensing/ReadingHold.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

using Platform::Vector3;

constexpr std::string_view kCalcTimeKey = "CalcTime";
constexpr float kDefaultCalcTime = 0.4f;

// A non-finite or absurd reading would poison (or overflow) the mean for a whole window; a
// non-finite or negative deltaTime would break the trimming and let the window grow without bound.
bool IsUsable(const Platform::AccelerationSample& sample) {
    return Platform::IsPlausibleAcceleration(sample.acceleration) && std::isfinite(sample.deltaTime) &&
           sample.deltaTime >= 0.0f;
}

} // namespace

float AccelerometerQueue::CalcTime() { return Instance ? Instance->calcTime : kDefaultCalcTime; }

void AccelerometerQueue::SetCalcTime(float seconds) {
    AccelerometerQueue* self = Instance.Get();
    if (!self) {
        Platform::Log::Error("AccelerometerQueue.CalcTime: no AccelerometerQueue in the scene");
        return;
    }
    if (!std::isfinite(seconds)) {
        Platform::Log::Warning("AccelerometerQueue: ignored an averaging time that is not finite");
        return;
    }
    self->calcTime = seconds;
    self->GetEngine().Settings().SetFloat(kCalcTimeKey, seconds);
}

Vector3 AccelerometerQueue::curAcc(bool calibrated, bool zeroed) {
    // The hold replaces only the calibrated, zeroed reading; raw and unzeroed callers, such as the
    // one setting a new reference, still get live values.
    if (const ReadingHold::Reading* held = calibrated && zeroed ? ReadingHold::Held() : nullptr) {
        return held->gravity;
    }
    const AccelerometerQueue* self = Instance.Get();
    if (!self) {
        return {};
    }
    const Vector3 v = calibrated ? self->gravityVecCalibrated : self->gravityVec;
    return zeroed ? CalibrationManager::ZeroedAngle() * v : v;
}

SensorCorrection AccelerometerQueue::ReadingCorrection() {
    SensorCorrection correction = CalibrationManager::Correction();
    // The reference turns the corrected vector, after the calibration's own rotation.
    correction.rotation = CalibrationManager::ZeroedAngle() * correction.rotation;
    return correction;
}

float AccelerometerQueue::Resolution() {
    float coarsest = 0.0f;
    if (const AccelerometerQueue* self = Instance.Get()) {
        for (const Platform::AccelerationSample& sample : self->events) {
            coarsest = std::max(coarsest, sample.resolution);
        }
    }
    return coarsest;
}

void AccelerometerQueue::Awake() { Instance = this; }

void AccelerometerQueue::Start() {
    events.clear();
    const float stored = GetEngine().Settings().GetFloat(kCalcTimeKey, kDefaultCalcTime);
    if (std::isfinite(stored)) {
        calcTime = stored;
    } else {
        Platform::Log::Warning("AccelerometerQueue: the stored averaging time is not finite; using 0.4 s");
        calcTime = kDefaultCalcTime;
    }
}

void AccelerometerQueue::Update() {
    appendSamples(GetEngine().GetInput().AccelerationEvents());

    Vector3 sum;
    float window = 0.0f;
    for (const Platform::AccelerationSample& sample : events) {
        sum += sample.acceleration;
        window += sample.deltaTime;
    }
    // Until the first sample arrives the vectors keep their initial, finite values.
    if (!events.empty()) {
        // A plain mean: a sample counts the same whatever its deltaTime.
        gravityVec = sum / static_cast<float>(events.size());
    }
    // Recomputed even when no sample arrived, so a changed calibration shows at the next update.
    gravityVecCalibrated = CalibrationManager::Correction().Apply(gravityVec);
    // Trimming comes after averaging, so samples that arrived this frame have counted at least
    // once even if they are dropped now.
    reduceEvents(window);
}

void AccelerometerQueue::appendSamples(std::span<const Platform::AccelerationSample> samples) {
    for (const Platform::AccelerationSample& sample : samples) {
        if (IsUsable(sample)) {
            events.push_back(sample);
        } else if (!reportedBadSample) {
            Platform::Log::Warning(
                "AccelerometerQueue: dropped an accelerometer sample with a non-finite or implausible "
                "(beyond 1000 g) reading or an invalid deltaTime; later ones are dropped without a "
                "message");
            reportedBadSample = true;
        }
    }
}

void AccelerometerQueue::reduceEvents(float t) {
    // With calcTime 0.4 and three samples of 0.25 s, t goes 0.75, 0.5, 0.25 and one sample stays.
    // The size test keeps that last one even when it alone is longer than calcTime, so the mean
    // has something to work on.
    while (t > calcTime && events.size() >= 2) {
        t -= events.front().deltaTime;
        events.pop_front();
    }
}
