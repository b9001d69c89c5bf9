#include "sensing/ReadingSpread.h"

#include "platform/core/Engine.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"

#include <cmath>

namespace {

// Measured from the first value, so that values that do not move have a deviation of exactly 0
// and small deviations lose nothing to the values' size.
float StandardDeviation(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double v : values) {
        sum += v - values.front();
    }
    const double n = static_cast<double>(values.size());
    const double mean = sum / n;
    double squares = 0.0;
    for (const double v : values) {
        const double d = v - values.front() - mean;
        squares += d * d;
    }
    return static_cast<float>(std::sqrt(squares / n));
}

} // namespace

float ReadingSpread::Spread(AngleType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index > 2) {
        return 0.0f;
    }
    if (const ReadingHold::Reading* held = ReadingHold::Held()) {
        return held->spread[index];
    }
    return Instance ? Instance->spread[index] : 0.0f;
}

void ReadingSpread::Awake() { Instance = this; }

void ReadingSpread::Update() {
    // Until the queue has averaged a sample its vector is a placeholder, not a reading.
    if (!AccelerometerQueue::Instance || AccelerometerQueue::Instance->Events().empty()) {
        return;
    }
    // The angles are kept until the calibration or the reference changes them all.
    const SensorCorrection now = AccelerometerQueue::ReadingCorrection();
    if (now != correction) {
        correction = now;
        for (Entry& entry : entries) {
            entry.angles = AnglesOf(entry.raw);
        }
    }
    const Platform::Vector3 raw = AccelerometerQueue::curAcc(false, false);
    entries.push_back({raw, GetEngine().GetTime().UnscaledDeltaTime(), AnglesOf(raw)});
    float covered = 0.0f;
    for (const Entry& entry : entries) {
        covered += entry.seconds;
    }
    while (covered > Window && entries.size() > 1) {
        covered -= entries.front().seconds;
        entries.pop_front();
    }

    for (size_t type = 0; type < spread.size(); ++type) {
        values.clear();
        for (const Entry& entry : entries) {
            values.push_back(entry.angles[type]);
        }
        spread[type] = StandardDeviation(values);
    }
}

std::array<double, 3> ReadingSpread::AnglesOf(const Platform::Vector3& raw) const {
    const Platform::Vector3 reading = correction.Apply(raw);
    std::array<double, 3> out{};
    for (const AngleType type : {AngleType::Vertical, AngleType::Horizontal, AngleType::Center}) {
        out[static_cast<size_t>(type)] = static_cast<double>(LevelManager::AngleOf(type, reading));
    }
    return out;
}
