#include "sensing/ReadingSpread.h"

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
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
    entries.push_back({AccelerometerQueue::curAcc(false, false), GetEngine().GetTime().UnscaledDeltaTime()});
    float covered = 0.0f;
    for (const Entry& entry : entries) {
        covered += entry.seconds;
    }
    while (covered > Window && entries.size() > 1) {
        covered -= entries.front().seconds;
        entries.pop_front();
    }

    const Platform::Quaternion turn = AccelerometerQueue::ReadingTurn();
    for (const AngleType type : {AngleType::Vertical, AngleType::Horizontal, AngleType::Center}) {
        angles.clear();
        for (const Entry& entry : entries) {
            angles.push_back(LevelManager::AngleOf(type, turn * entry.raw));
        }
        spread[static_cast<int>(type)] = StandardDeviation(angles);
    }
}
