#include "level/sensing/SensingScene.h"

#include "platform/core/LogCapture.h"
#include "sensing/LevelFeedback.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The kinds of the requests the frames since the last call made.
std::vector<std::string> Taken(Platform::Engine& engine) {
    std::vector<std::string> kinds;
    for (const Platform::FeedbackRequest& request : engine.GetFeedback().Take()) {
        kinds.push_back(request.kind == Platform::FeedbackRequest::Kind::Tone ? "tone" : "vibrate");
    }
    return kinds;
}

} // namespace

TEST(LevelFeedbackRule, SignalsOnArrivalAtLevelAndAgainOnlyAfterLeavingPastTheWiderThreshold) {
    const struct {
        const char* name;
        std::vector<float> angles;
        std::vector<bool> signals;
    } cases[] = {
        {"starting level", {0.0f}, {true}},
        {"arriving from a tilt", {1.0f, 0.3f, 0.05f}, {false, false, true}},
        {"0.10 itself is not level yet", {0.3f, 0.10f, 0.0999f}, {false, false, true}},
        {"hovering between the thresholds",
         {0.3f, 0.09f, 0.12f, 0.095f, 0.149f, 0.08f},
         {false, true, false, false, false, false}},
        {"0.15 itself is still level", {0.05f, 0.15f, 0.05f}, {true, false, false}},
        {"past 0.15 a new arrival signals", {0.05f, 0.151f, 0.12f, 0.09f}, {true, false, false, true}},
        {"coming down to the threshold only", {1.0f, 0.14f, 0.11f, 0.10f}, {false, false, false, false}},
        {"NaN changes nothing", {0.05f, NaN, 0.05f, 0.2f, NaN, 0.05f}, {true, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFeedback rule;
        std::vector<bool> signals;
        for (const float angle : c.angles) {
            signals.push_back(rule.Observe(angle));
        }
        EXPECT_EQ(signals, c.signals);
    }
}

TEST(LevelFeedbackMode, AStoredValueThatIsNoModeCountsAsOffAndStaysStored) {
    const struct {
        std::optional<int> stored;
        FeedbackMode mode;
        bool logged;
    } cases[] = {
        {std::nullopt, FeedbackMode::Off, false},
        {1, FeedbackMode::Sound, false},
        {2, FeedbackMode::SoundAndVibration, false},
        {3, FeedbackMode::Off, true},
        {-1, FeedbackMode::Off, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-99));
        SensingScene scene;
        if (c.stored) {
            scene.engine.Settings().SetInt(LevelFeedback::ModeKey, *c.stored);
        }
        Platform::LogCapture log;
        scene.Build([](Platform::GameObject& level) { level.AddComponent<LevelFeedback>(); });
        EXPECT_EQ(LevelFeedback::Mode(), c.mode);
        EXPECT_EQ(log.Contains("is no feedback mode"), c.logged);
        EXPECT_EQ(scene.engine.Settings().GetInt(LevelFeedback::ModeKey, -99), c.stored.value_or(-99));
    }
}

TEST(LevelFeedbackMode, TheCentreAngleArrivingAtLevelAsksForWhatTheModeSays) {
    const struct {
        FeedbackMode mode;
        std::vector<std::string> asked;
    } cases[] = {
        {FeedbackMode::Off, {}},
        {FeedbackMode::Sound, {"tone"}},
        {FeedbackMode::SoundAndVibration, {"tone", "vibrate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SensingScene scene;
        scene.Build([](Platform::GameObject& level) { level.AddComponent<LevelFeedback>(); });
        LevelFeedback::SetMode(c.mode);
        EXPECT_EQ(scene.engine.Settings().GetInt(LevelFeedback::ModeKey, -1), static_cast<int>(c.mode));
        scene.Hold(TopRaised(1.0f));
        Taken(scene.engine);
        scene.Hold(TopRaised(0.05f));
        EXPECT_EQ(Taken(scene.engine), c.asked);
        scene.Hold({0, 0, -1});
        EXPECT_TRUE(Taken(scene.engine).empty()) << "still level";
    }
}
