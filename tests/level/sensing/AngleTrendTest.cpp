#include "sensing/AngleTrend.h"

#include <gtest/gtest.h>

TEST(AngleTrend, FollowsTheCentreLyingFlatAndTheEdgesAngleStanding) {
    const struct {
        int orientation;
        AngleType angle;
    } cases[] = {{0, AngleType::Horizontal}, {1, AngleType::Vertical}, {2, AngleType::Horizontal},
                 {3, AngleType::Vertical},   {4, AngleType::Center},   {5, AngleType::Center}};
    for (const auto& c : cases) {
        EXPECT_EQ(AngleTrend::AngleFor(c.orientation), c.angle) << c.orientation;
    }
}

TEST(AngleTrend, ScaleRisesAtOnceAndFallsOnlyWellInsideTheSmallerOne) {
    const struct {
        double reach, present, scale;
    } cases[] = {
        {0.0, 0.1, 0.1},  {0.1, 0.1, 0.1},  {0.1001, 0.1, 1.0}, {0.5, 0.1, 1.0},  {1.2, 1.0, 10.0},  {50.0, 1.0, 10.0},
        {0.09, 1.0, 1.0}, {0.08, 1.0, 0.1}, {0.81, 10.0, 10.0}, {0.8, 10.0, 1.0}, {0.05, 10.0, 0.1}, {0.95, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AngleTrend::ScaleFor(c.reach, c.present), c.scale) << c.reach << " from " << c.present;
    }
}
