#include "LevelApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The phone turns steadily about its long edge, a degree a second at first and faster later:
// a readout in tenths of a degree would change in nearly every frame.
TEST(ReadoutPace, WhileThePhoneTurnsTheReadoutChangesAtMostFifteenTimesASecond) {
    LevelApp app;
    app.Start();
    std::vector<int> changedAt; // frames
    std::string shown = app.Readout("HorizontalVial", "HorizontalReadout");
    for (int frame = 0; frame < 180; ++frame) {
        const double degrees = 0.02 * frame + 0.0004 * frame * frame;
        const double radians = degrees * std::numbers::pi / 180;
        app.SetPose({static_cast<float>(std::sin(radians)), 0, static_cast<float>(-std::cos(radians))});
        app.Step();
        const std::string now = app.Readout("HorizontalVial", "HorizontalReadout");
        if (now != shown) {
            changedAt.push_back(frame);
            shown = now;
        }
    }
    ASSERT_GT(changedAt.size(), 20U) << "the readout follows the phone";
    for (size_t i = 1; i < changedAt.size(); ++i) {
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 4) << "frames of 1/60 s, at frame " << changedAt[i];
    }
}

} // namespace
