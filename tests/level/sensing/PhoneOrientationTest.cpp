/*
 * Checks how gravity readings become a direction index, when that index is committed, and which
 * way the downhill arrow turns. Tests push samples and tick the engine; the queue averages them,
 * and tracker and arrow are then read through static members. Hold serves checks of the immediate
 * direction, while Show also sets the frame's duration, which decides the commit.
 */
#include "level/sensing/SensingScene.h"

#include "sensing/AccelerometerQueue.h"
#include "sensing/ArrowDirection.h"
#include "sensing/CalibrationManager.h"
#include "sensing/PhoneOrientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Platform::Vector3;

namespace {

constexpr int kFaceUp = 4;
constexpr int kRightEdge = 1;

// Tilted from face up about the x axis (top edge raised) by degrees.
Vector3 FromFaceUp(float degrees) { return TopRaised(degrees); }

// A scene with the tracker; CalcTime 0, so a frame's mean is dominated by that frame's samples.
struct TrackerScene : SensingScene {
    TrackerScene() {
        Build([](Platform::GameObject& root) { root.AddComponent<PhoneOrientation>(); });
        // The index is static and keeps its value from scene to scene, so each new scene has to
        // start it at 0 again.
        PhoneOrientation::curOrientation = 0;
        AccelerometerQueue::SetCalcTime(0);
    }
    // Nine new samples of g against the one kept from the frame before.
    void Show(const Vector3& g, float dt) {
        // A single sample of right edge after face up would average to a pose 45 degrees from
        // both, which is direction 5. With nine against one the mean is only about 6 degrees off,
        // atan(1/9), well within the 25 allowed.
        for (int i = 0; i < 9; ++i) {
            engine.GetInput().PushSample({g, 0.001f});
        }
        engine.Tick(dt);
    }
};

} // namespace

TEST(OrientationTracker, DirectionIsTheFirstWithin25Degrees) {
    TrackerScene scene;
    // Index 5 stands for face down and also for a pose near none of the others. The angles bracket
    // the limit: raised by 64 from face up is 90 - 64 = 26 from upright, raised by 66 is 24. A
    // zero vector yields index 0.
    const struct {
        const char* pose;
        Vector3 gravity;
        int direction;
    } cases[] = {
        {"on the top edge", {0, 1, 0}, 0},
        {"on the right edge", {1, 0, 0}, 1},
        {"upright", {0, -1, 0}, 2},
        {"on the left edge", {-1, 0, 0}, 3},
        {"face up", {0, 0, -1}, 4},
        {"face down", {0, 0, 1}, 5},
        {"face up, strong", {0, 0, -3}, 4},
        {"24 from face up", FromFaceUp(24), 4},
        {"26 from face up", FromFaceUp(26), 5},
        {"26 from upright", FromFaceUp(64), 5},
        {"24 from upright", FromFaceUp(66), 2},
        {"between two edges", {1, -1, 0}, 5},
        {"zero length", {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose);
        scene.Hold(c.gravity);
        EXPECT_EQ(PhoneOrientation::curDir(), c.direction);
    }
}

TEST(OrientationTracker, DirectionReadsTheRawVector) {
    TrackerScene scene;
    // A turn of 60 degrees would carry face up out of its 25 degree range, so index 4 shows that
    // the calibration was not applied.
    CalibrationManager::SetCalibrationVector({60, 0, 0});
    CalibrationManager::SetZeroedVector({0, -1, 0});
    scene.Hold({0, 0, -1});
    EXPECT_EQ(PhoneOrientation::curDir(), kFaceUp);
}

// Each step: the direction the phone shows, the frame's duration, the committed index after it.
TEST(OrientationTracker, CommitsADirectionThatLastsLongerThan80Milliseconds) {
    const Vector3 faceUp{0, 0, -1};
    const Vector3 rightEdge{1, 0, 0};
    // The frame in which a direction first appears counts with its whole duration: 0.05 is too
    // short, 0.05 + 0.05 = 0.10 commits. Exactly 0.08 does not, but 0.08 + 0.01 does.
    const struct {
        const char* name;
        std::vector<std::tuple<Vector3, float, int>> steps;
    } cases[] = {
        {"two frames of 0.05", {{faceUp, 0.05f, 0}, {faceUp, 0.05f, kFaceUp}}},
        {"one frame of exactly 0.08", {{faceUp, 0.08f, 0}, {faceUp, 0.01f, kFaceUp}}},
        {"one long frame", {{faceUp, 0.5f, kFaceUp}}},
        {"a flicker restarts the timing",
         {{faceUp, 0.05f, 0},
          {rightEdge, 0.05f, 0},
          {faceUp, 0.05f, 0},
          {rightEdge, 0.05f, 0},
          {rightEdge, 0.05f, kRightEdge}}},
        {"a brief change keeps the commit",
         {{faceUp, 0.1f, kFaceUp}, {rightEdge, 0.05f, kFaceUp}, {faceUp, 0.05f, kFaceUp}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackerScene scene;
        int step = 0;
        for (const auto& [g, dt, committed] : c.steps) {
            SCOPED_TRACE("step " + std::to_string(++step));
            scene.Show(g, dt);
            EXPECT_EQ(PhoneOrientation::curOrientation, committed);
        }
    }
}

TEST(OrientationTracker, CommittedIndexOutlivesTheTracker) {
    TrackerScene scene;
    scene.Show({0, -1, 0}, 0.1f);
    ASSERT_EQ(PhoneOrientation::curOrientation, 2);
    scene.level->GetComponent<PhoneOrientation>()->Destroy();
    // With the tracker still running, 0.1 s of face up would commit index 4.
    scene.Show({0, 0, -1}, 0.1f);
    EXPECT_EQ(PhoneOrientation::curOrientation, 2);
}

TEST(ArrowDirection, PointsDownhill) {
    SensingScene scene;
    Platform::GameObject* arrow = nullptr;
    scene.Build([&](Platform::GameObject& level) {
        arrow = &level.AddChild("Arrow");
        arrow->AddComponent<ArrowDirection>();
    });
    // Only x and y decide the rotation, unless both are 0 as in face up, which gives 180. For {1,
    // -1, -1} local -y turned by 45 is (sin 45, -cos 45) = (0.71, -0.71), the direction of the
    // pull.
    const struct {
        Vector3 gravity;
        float rotation;
    } cases[] = {
        {{0, -1, 0}, 0},   {{1, 0, 0}, 90},     {{0, 1, 0}, 180},           {{-1, 0, 0}, 270},   {{0, 0, -1}, 180},
        {{1, -1, -1}, 45}, {{-1, -1, -1}, 315}, {{0.3f, 0.3f, -0.9f}, 135}, {{-0.0f, -1, 0}, 0}, // sign(-0) is 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        scene.Hold(c.gravity);
        EXPECT_NEAR(ArrowDirection::getRot(), c.rotation, 1e-4f);
        // The arrow's local -y axis lies along gravity's pull in the screen plane.
        const Vector3 down = arrow->Rotation() * Vector3{0, -1, 0};
        const Platform::Vector2 pull = c.gravity.XY();
        // Face up has no pull in the screen plane, so there is no direction to compare and the
        // division would be by zero.
        if (pull.SqrMagnitude() > 0.0f) {
            const Platform::Vector2 expected = pull / pull.Magnitude();
            EXPECT_NEAR(down.x, expected.x, 1e-5f);
            EXPECT_NEAR(down.y, expected.y, 1e-5f);
        }
    }
}

TEST(ArrowDirection, ReadsTheCalibratedVector) {
    SensingScene scene;
    scene.Build();
    CalibrationManager::SetCalibrationVector({0, 0, 90});
    CalibrationManager::SetSide(0);
    scene.Hold({0, -1, 0}); // turned by +90 about z onto the right edge
    EXPECT_NEAR(ArrowDirection::getRot(), 90.0f, 1e-4f);
}
