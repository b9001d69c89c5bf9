#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sensing/AngleType.h"

#include <deque>

// The last Window seconds of the angle a person adjusts by, for the trend graph: lying flat the
// centre angle, standing on an edge the angle along that edge. One point every Interval with its
// uncertainty, and a full-height scale of 0.1, 1 or 10 degrees that fits them, raised at once
// and lowered only once the points fit well inside the smaller one, so it does not flicker.
class AngleTrend : public Platform::Component {
public:
    static inline Platform::Ref<AngleTrend> Instance;
    static constexpr float Window = 20.0f;  // seconds shown
    static constexpr float Interval = 0.1f; // seconds between points
    static constexpr double Scales[] = {0.1, 1.0, 10.0};
    // A smaller scale is taken again once the points need at most this share of it.
    static constexpr double LowerBelow = 0.8;

    struct Point {
        double seconds;    // the engine's unscaled time when taken
        float degrees;     // the calibrated, zeroed angle
        float uncertainty; // degrees either side
    };

    const std::deque<Point>& Points() const { return points; }
    AngleType Followed() const { return followed; }
    // The centre angle is a magnitude, the edge angles have a sign: the graph puts its zero line
    // at the bottom or in the middle.
    bool IsSigned() const { return followed != AngleType::Center; }
    // Degrees from the graph's bottom to its top.
    double Scale() const { return scale; }
    // Starts the trend afresh from the next point.
    void Clear();
    // Counts the changes of the points, the scale and the angle followed, so that the graph
    // can tell cheaply whether it still shows them.
    long Revision() const { return revision; }

    // The angle followed in a committed orientation (PhoneOrientation's index).
    static AngleType AngleFor(int orientation);
    // The scale for points that need `reach` degrees of full height, given the present one.
    static double ScaleFor(double reach, double present);

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    double Reach() const;

    std::deque<Point> points;
    AngleType followed = AngleType::Center;
    double scale = Scales[0];
    double nextPoint = 0.0;
    long revision = 0;
};
