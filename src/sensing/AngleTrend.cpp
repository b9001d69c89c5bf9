#include "sensing/AngleTrend.h"

#include "platform/core/Engine.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/LevelManager.h"
#include "sensing/PhoneOrientation.h"

#include <algorithm>
#include <cmath>

AngleType AngleTrend::AngleFor(int orientation) {
    switch (orientation) {
    case 0:
    case 2:
        return AngleType::Horizontal; // on the top or bottom edge: the edge runs along x
    case 1:
    case 3:
        return AngleType::Vertical; // on the right or left edge: along y
    default:
        return AngleType::Center;
    }
}

double AngleTrend::ScaleFor(double reach, double present) {
    for (const double candidate : Scales) {
        const bool fits = reach <= candidate;
        const bool lower = candidate < present;
        if (fits && (!lower || reach <= candidate * LowerBelow)) {
            return candidate;
        }
    }
    return Scales[std::size(Scales) - 1];
}

void AngleTrend::Clear() {
    points.clear();
    ++revision;
}

double AngleTrend::Reach() const {
    double reach = 0.0;
    for (const Point& p : points) {
        // A signed angle has half the height on either side of its zero line.
        const double need = IsSigned()
                                ? 2.0 * (std::abs(static_cast<double>(p.degrees)) + static_cast<double>(p.uncertainty))
                                : static_cast<double>(p.degrees + p.uncertainty);
        reach = std::max(reach, need);
    }
    return reach;
}

void AngleTrend::Update() {
    // Until the queue has averaged a sample, its angles are placeholders.
    if (!AccelerometerQueue::Instance || AccelerometerQueue::Instance->Events().empty()) {
        return;
    }
    const double now = GetEngine().GetTime().UnscaledTime();
    if (now < nextPoint) {
        return;
    }
    nextPoint = now + static_cast<double>(Interval);
    ++revision;
    // A new edge is a new measurement: its angle has nothing to do with the last one's.
    if (const AngleType angle = AngleFor(PhoneOrientation::curOrientation); angle != followed) {
        followed = angle;
        points.clear();
    }
    const float degrees = LevelManager::Angle(followed, true);
    if (!std::isfinite(degrees)) {
        return;
    }
    points.push_back({now, degrees, LevelManager::Uncertainty(followed)});
    while (points.front().seconds < now - static_cast<double>(Window)) {
        points.pop_front();
    }
    scale = ScaleFor(Reach(), scale);
}
