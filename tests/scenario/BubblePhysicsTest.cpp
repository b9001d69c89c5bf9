#include "LevelApp.h"

#include "level/sensing/CaseName.h"
#include "platform/core/LogCapture.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

using namespace Platform;

namespace {

constexpr const char* kTubes[] = {"HorizontalVial", "VerticalVial"};
constexpr const char* kVials[] = {"HorizontalVial", "VerticalVial", "RoundVial"};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The bubble's offset from its rest point, the origin of its vial, in world units.
Vector2 Offset(const LevelApp& app, const char* group) {
    return (app.Bubble(group).Position() - app.Vial(group).Position()).XY();
}

// The world direction along which a tube measures.
Vector2 TubeAxis(const LevelApp& app, const char* group) {
    return (app.Vial(group).Rotation() * Vector3{1, 0, 0}).XY();
}

// How far the bubble's centre gets from the rest point along (x) and across (y) its tube before
// its collider meets the tube's walls.
Vector2 TubeTravel(const LevelApp& app, const char* group) {
    Vector2 wall;
    for (const Vector2 p : app.Vial(group).GetComponent<LoopCollider2D>()->points) {
        wall = {std::max(wall.x, std::fabs(p.x)), std::max(wall.y, std::fabs(p.y))};
    }
    const float radius = app.Bubble(group).GetComponent<CircleCollider2D>()->radius;
    return {wall.x - radius, wall.y - radius};
}

// The round bubble's distance from the rest point while it lies against the rim.
float RimDistance(const LevelApp& app, const char* group) {
    const auto& points = app.Vial(group).GetComponent<LoopCollider2D>()->points;
    float inscribed = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        inscribed = std::min(inscribed, ((points[i] + points[(i + 1) % points.size()]) * 0.5f).Magnitude());
    }
    return inscribed - app.Bubble(group).GetComponent<CircleCollider2D>()->radius;
}

int Resets(const LogCapture& log) { return log.Count("Range exceeded - reset") + log.Count("Bounds exceeded - reset"); }

void ExpectAtRest(const LevelApp& app, float tolerance) {
    for (const char* group : kVials) {
        const Vector3 local = app.Bubble(group).LocalPosition();
        EXPECT_NEAR(local.x, 0.0f, tolerance) << group;
        EXPECT_NEAR(local.y, 0.0f, tolerance) << group;
    }
}

struct PoseCase {
    const char* name;
    Vector3 gravity;
};

void PrintTo(const PoseCase& pose, std::ostream* out) { *out << pose.name; }

class LyingFlat : public ::testing::TestWithParam<PoseCase> {};

class FullTilt : public ::testing::TestWithParam<PoseCase> {};

class BadSensorStream : public ::testing::TestWithParam<PoseCase> {};

} // namespace

TEST_P(LyingFlat, BubblesRestAtTheirVialsCentresUnstretched) {
    LogCapture log;
    LevelApp app(GetParam().gravity);
    app.Start(2.0);
    ExpectAtRest(app, 1e-5f);
    const Vector3 round = app.Bubble("RoundVial").LocalScale();
    EXPECT_NEAR(round.x, 1.0f, 1e-5f);
    EXPECT_NEAR(round.y, 1.0f, 1e-5f);
    EXPECT_NEAR(app.Bubble("RoundVial").LocalEulerAngles().z, 0.0f, 1e-4f);
    for (const char* tube : kTubes) {
        // Gravity across the tube: the bubble at its longest.
        EXPECT_NEAR(app.Bubble(tube).LocalScale().x, 1.2f, 1e-5f) << tube;
        EXPECT_NEAR(app.Bubble(tube).LocalScale().y, 1 / 1.2f, 1e-5f) << tube;
    }
    EXPECT_EQ(Resets(log), 0);
}

INSTANTIATE_TEST_SUITE_P(Phone, LyingFlat,
                         ::testing::Values(PoseCase{"FaceUp", {0, 0, -1}}, PoseCase{"FaceDown", {0, 0, 1}}),
                         CaseName());

// Bubbles rise: each goes as far as its vial lets it towards the raised side, and no further.
TEST_P(FullTilt, PinsTheBubblesOnTheRaisedSideInsideTheirVials) {
    const Vector2 down = GetParam().gravity.XY();
    LogCapture log;
    LevelApp app(GetParam().gravity);
    app.Start(2.0);

    for (const char* tube : kTubes) {
        const Vector2 axis = TubeAxis(app, tube);
        const Vector2 travel = TubeTravel(app, tube);
        const float along = Dot(Offset(app, tube), axis);
        const float across = Dot(Offset(app, tube), Vector2{-axis.y, axis.x});
        const float pull = Dot(down, axis);
        const float expected = std::fabs(pull) < 0.5f ? 0.0f : -Sign(pull) * travel.x;
        EXPECT_NEAR(along, expected, 0.02f) << tube;
        EXPECT_LE(std::fabs(along), travel.x + 0.01f) << tube;
        EXPECT_LE(std::fabs(across), travel.y + 0.01f) << tube;
    }

    const Vector2 offset = Offset(app, "RoundVial");
    EXPECT_NEAR(offset.Magnitude(), RimDistance(app, "RoundVial"), 0.02f);
    EXPECT_LT(Angle(offset, -down), 3.0f) << "uphill is against gravity's pull in the screen's plane";
    // The bubble's flat side faces the rim; its drawn image does not turn.
    const Vector2 up = (app.Bubble("RoundVial").Rotation() * Vector3{0, 1, 0}).XY();
    EXPECT_LT(Angle(up, offset), 0.5f);
    EXPECT_NEAR(app.Object("RoundVial", "Sprite").EulerAngles().z, 180.0f, 1e-3f);
    EXPECT_EQ(Resets(log), 0);
}

INSTANTIATE_TEST_SUITE_P(Phone, FullTilt,
                         ::testing::Values(PoseCase{"RightEdgeDown", {1, 0, 0}}, PoseCase{"LeftEdgeDown", {-1, 0, 0}},
                                           PoseCase{"TopEdgeDown", {0, 1, 0}}, PoseCase{"Upright", {0, -1, 0}},
                                           PoseCase{"HalfwayRightEdgeDown", {0.7071068f, 0, -0.7071068f}},
                                           PoseCase{"CornerDown", {0.7071068f, -0.7071068f, 0}}),
                         CaseName());

// The vials hang from the board's left anchor, which a landscape screen moves far to the left.
TEST(BoardMove, BubblesKeepTheirPlaceInTheirVialsAndTheirRestPointsFollow) {
    LogCapture log;
    LevelApp app({0.6f, -0.5f, -0.6244998f});
    app.Start(1.5);
    std::map<std::string, Vector3> local, vial;
    for (const char* group : kVials) {
        local[group] = app.Bubble(group).LocalPosition();
        vial[group] = app.Vial(group).Position();
        ASSERT_GT(local[group].XY().Magnitude(), 0.1f) << group << " should be away from its centre";
    }

    for (const Rect screen : {Rect{0, 0, 2400, 1080}, Rect{0, 0, 1080, 2400}}) {
        app.engine.GetScreen().width = static_cast<int>(screen.width);
        app.engine.GetScreen().height = static_cast<int>(screen.height);
        app.engine.GetScreen().safeArea = screen;
        app.Step();
        for (const char* group : kVials) {
            EXPECT_GT((app.Vial(group).Position() - vial[group]).Magnitude(), 1.0f) << group << " did not move";
            vial[group] = app.Vial(group).Position();
            const Vector3 now = app.Bubble(group).LocalPosition();
            EXPECT_NEAR(now.x, local[group].x, 2e-3f) << group;
            EXPECT_NEAR(now.y, local[group].y, 2e-3f) << group;
        }
    }

    // Back to level, every bubble returns to its vial's new centre, not to where the vial was.
    app.SetPose({0, 0, -1});
    app.Run(4.0);
    ExpectAtRest(app, 0.05f);
    EXPECT_EQ(Resets(log), 0);
}

// The sensor queue drops readings that are not numbers: the bubbles stay where the last good
// readings put them, and follow again when good readings return.
TEST_P(BadSensorStream, LosesNoBubble) {
    LogCapture log;
    LevelApp app({0.3f, -0.3f, -0.9055385f});
    app.Start(1.0);
    std::map<std::string, Vector3> before;
    for (const char* group : kVials) {
        before[group] = app.Bubble(group).LocalPosition();
    }
    const std::string readout = app.Readout("VerticalVial", "VerticalReadout");

    app.SetPose(GetParam().gravity);
    app.Run(1.0);
    for (const char* group : kVials) {
        const Vector3 now = app.Bubble(group).LocalPosition();
        EXPECT_NEAR(now.x, before[group].x, 0.01f) << group;
        EXPECT_NEAR(now.y, before[group].y, 0.01f) << group;
    }
    EXPECT_EQ(app.Readout("VerticalVial", "VerticalReadout"), readout);

    app.SetPose({0, 0, -1});
    app.Run(4.0);
    ExpectAtRest(app, 0.05f);
    EXPECT_EQ(Resets(log), 0);
}

INSTANTIATE_TEST_SUITE_P(Sensor, BadSensorStream,
                         ::testing::Values(PoseCase{"AllNaN", {kNaN, kNaN, kNaN}}, PoseCase{"OneNaN", {0, kNaN, -1}},
                                           PoseCase{"PlusInfinity", {kInf, 0, -1}},
                                           PoseCase{"MinusInfinity", {0, -kInf, -1}}),
                         CaseName());

// A screen without area, as a minimised window reports it, has no edges for the board; it
// stays where it was and the bubbles with it, and all goes on when the screen returns.
TEST(BoardMove, AScreenWithoutAreaLeavesTheBoardAndTheBubblesAlone) {
    LogCapture log;
    LevelApp app({0.3f, 0.2f, -0.9327379f});
    app.Start(1.0);
    std::map<std::string, Vector3> vial, bubble;
    for (const char* group : kVials) {
        vial[group] = app.Vial(group).Position();
        bubble[group] = app.Bubble(group).Position();
    }
    Screen& screen = app.engine.GetScreen();
    screen.width = screen.height = 0;
    screen.safeArea = {};
    app.Run(0.5);
    screen.width = 1080;
    screen.height = 2400;
    screen.safeArea = {0, 0, 1080, 2400};
    app.Run(0.5);
    for (const char* group : kVials) {
        EXPECT_EQ(app.Vial(group).Position(), vial[group]) << group;
        EXPECT_NEAR((app.Bubble(group).Position() - bubble[group]).Magnitude(), 0.0f, 0.01f) << group;
    }
    EXPECT_EQ(Resets(log), 0);
}

// A bubble thrown to a point that is not a number goes back to its vial's centre at once.
TEST(LostBubble, ReturnsToItsVialsCentre) {
    for (const auto& [group, message] :
         {std::pair{"RoundVial", "Range exceeded - reset"}, std::pair{"HorizontalVial", "Bounds exceeded - reset"},
          std::pair{"VerticalVial", "Bounds exceeded - reset"}}) {
        SCOPED_TRACE(group);
        LogCapture log;
        LevelApp app;
        app.Start(0.5);
        app.Bubble(group).SetLocalPosition({kNaN, kNaN, 0});
        app.Run(1.0);
        EXPECT_EQ(log.Count(message), 1);
        ExpectAtRest(app, 1e-4f);
        const Quaternion turn = app.Bubble(group).Rotation();
        EXPECT_TRUE(std::isfinite(turn.x + turn.y + turn.z + turn.w));
    }
}
