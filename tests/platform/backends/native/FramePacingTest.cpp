#include "platform/backends/native/FramePacing.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(FramePacing, PresentedFramesFollowAtTheDisplaysRateOrTheLowerTargetRestFramesAtAThirtieth) {
    const struct {
        FrameOutcome outcome;
        int target;
        int refresh;
        double rate; // frames a second
    } cases[] = {
        {FrameOutcome::Presented, 180, 60, 60}, // never faster than the display
        {FrameOutcome::Presented, 180, 144, 144},
        {FrameOutcome::Presented, 180, 240, 180}, // nor than the app asks
        {FrameOutcome::Presented, 30, 60, 30},
        {FrameOutcome::Presented, 0, 75, 75},  // no target: the display's
        {FrameOutcome::Presented, 180, 0, 60}, // a display that tells nothing: 60
        {FrameOutcome::Presented, 0, 0, 60},
        {FrameOutcome::Rest, 180, 60, 30},
        {FrameOutcome::Rest, 180, 240, 30},
        {FrameOutcome::Rest, 20, 60, 30}, // a rest frame is the same after a slow target
        {FrameOutcome::Rest, 0, 0, 30},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FrameInterval(c.outcome, c.target, c.refresh), 1.0 / c.rate)
            << (c.outcome == FrameOutcome::Rest ? "rest" : "presented") << ", target " << c.target << ", refresh "
            << c.refresh;
    }
}

} // namespace
} // namespace Platform
