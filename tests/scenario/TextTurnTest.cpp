#include "HeadlessRun.h"
#include "LevelApp.h"
#include "ScratchDir.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The readouts turn to read upright for whoever holds the phone on an edge, through the runner.
namespace {

constexpr double kFps = 20;

// The gravity vector turned by degrees from the bottom edge towards the right one, in the
// screen's plane: 0 stands on the bottom edge, 90 on the right, 180 on the top, 270 on the left.
std::string Standing(double t, double degrees) {
    const double r = degrees * M_PI / 180.0;
    std::ostringstream line;
    line << t << " pose " << std::sin(r) << " " << -std::cos(r) << " 0\n";
    return line.str();
}

int TurnAt(const std::vector<nlohmann::json>& trace, double t) {
    return trace.at(static_cast<size_t>(std::lround(t * kFps)) - 1)["textTurn"].get<int>();
}

} // namespace

TEST(TextTurn, StandingOnEachEdgeTurnsTheReadoutsUprightAndBack) {
    ScratchDir dir;
    const std::string script = Standing(0, 0) + Standing(1, 90) + Standing(2, 0) + Standing(3, 270) + Standing(4, 180) +
                               "5 pose 0 0 -1\n" + Standing(6, 0);
    const std::vector<nlohmann::json> trace = RunTraced(dir, script, 7);
    const struct {
        double t;
        int turn;
        const char* pose;
    } cases[] = {
        {0.9, 0, "on the bottom edge"},      {1.9, 90, "on the right edge"}, {2.9, 0, "back on the bottom edge"},
        {3.9, 270, "on the left edge"},      {4.9, 180, "on the top edge"},  {5.9, 180, "laid flat after the top edge"},
        {6.9, 0, "back on the bottom edge"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TurnAt(trace, c.t), c.turn) << c.pose;
    }
}

// A wide screen lays its vials in a row with no room for readouts stood on end: it takes the
// half turn of the top edge, and no quarter turn.
TEST(TextTurn, AWideScreenTakesHalfTurnsOnly) {
    ScratchDir dir;
    const std::string script = Standing(0, 0) + Standing(1, 90) + Standing(2, 180) + Standing(3, 270);
    const std::vector<nlohmann::json> trace = RunTraced(dir, script, 4, "--size 2400x1080 ");
    EXPECT_EQ(TurnAt(trace, 1.9), 0) << "on the right edge";
    EXPECT_EQ(TurnAt(trace, 2.9), 180) << "on the top edge";
    EXPECT_EQ(TurnAt(trace, 3.9), 180) << "on the left edge, after the top";
}

TEST(TextTurn, APhoneSwayingAround45DegreesKeepsItsTurn) {
    ScratchDir dir;
    // Settled on each edge, then swaying 20° either side of the corner between it and the next.
    for (const double edge : {0.0, 90.0}) {
        std::string script = Standing(0, edge);
        for (int i = 0; i < 20; ++i) {
            script += Standing(1 + i * 0.2, edge + (i % 2 == 0 ? 25 : 65));
        }
        const std::vector<nlohmann::json> trace = RunTraced(dir, script, 5);
        const int settled = TurnAt(trace, 0.9);
        for (double t = 1.05; t < 5; t += 0.05) {
            ASSERT_EQ(TurnAt(trace, t), settled) << "from the edge at " << edge << "°, at " << t << " s";
        }
    }
}

// The texts and the buttons turn; the vials, which show the tilt, stay.
TEST(TextTurn, TextsAndButtonsTurnWhileTheVialsStay) {
    const struct {
        Platform::Vector3 pose;
        float turn;
    } cases[] = {{{1, 0, 0}, 90}, {{0, 1, 0}, 180}, {{-1, 0, 0}, 270}};
    for (const auto& c : cases) {
        LevelApp app({0, -1, 0});
        app.Start();
        app.SetPose(c.pose);
        app.Run(1.0); // the sensor queue and the pose commit, then the animation
        const auto z = [](const Platform::GameObject& object) {
            return std::fmod(object.EulerAngles().z + 360.0f, 360.0f);
        };
        for (const auto& [group, part] :
             {std::pair{"RoundVial", "CenterReadout"}, std::pair{"HorizontalVial", "HorizontalReadout"},
              std::pair{"VerticalVial", "VerticalReadout"}}) {
            EXPECT_NEAR(z(app.Object(group, part)), c.turn, 0.5f) << part << " at " << c.turn;
        }
        for (const char* control : {"holdButton", "menuButton", "layoutButton"}) {
            EXPECT_NEAR(z(*app.engine.Find(control)), c.turn, 0.5f) << control << " at " << c.turn;
        }
        EXPECT_NEAR(z(app.Vial("RoundVial")), 0.0f, 0.01f);
        EXPECT_NEAR(z(app.Vial("VerticalVial")), 90.0f, 0.01f);
    }
}

// Turned a quarter, a readout glides into its room beside the vials in small steps, frame by
// frame, rather than jumping there when the turn begins or ends.
TEST(TextTurn, AReadoutGlidesIntoItsRoomDuringTheTurn) {
    LevelApp app({0, -1, 0});
    app.Start();
    const Platform::GameObject& readout = app.Object("HorizontalVial", "HorizontalReadout");
    const Platform::Vector3 start = readout.Position();
    app.SetPose({1, 0, 0});
    std::vector<Platform::Vector3> path;
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        path.push_back(readout.Position());
    }
    const float distance = (path.back() - start).Magnitude();
    ASSERT_GT(distance, 0.5f) << "the readout stays where it was";
    Platform::Vector3 last = start;
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_LT((path[i] - last).Magnitude(), 0.25f * distance) << "a jump at frame " << i;
        last = path[i];
    }
}
