/*
 * Checks when suspended routines resume, measured by the engine's game time, real time and frame
 * count. A Waiter's coroutines record a stamp after each wait, and the fixture drives them in
 * frames of 0.1 s. A routine is tied to the component that started it and ends when that component
 * is disabled, deactivated or destroyed.
 */
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

namespace {

class Waiter : public Component {
public:
    std::vector<double> stamps; // game time at each step

    Routine WaitTwice(float seconds) {
        co_await WaitForSeconds{seconds};
        stamps.push_back(GetEngine().GetTime().GameTime());
        co_await WaitForSeconds{seconds};
        stamps.push_back(GetEngine().GetTime().GameTime());
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        stamps.push_back(GetEngine().GetTime().UnscaledTime());
    }
    // The reference is used after every wait, so the caller's vector must outlive the routine.
    Routine Frames(std::vector<long>& frames) {
        frames.push_back(GetEngine().GetTime().FrameCount());
        co_await NextFrame{};
        frames.push_back(GetEngine().GetTime().FrameCount());
        co_await EndOfFrame{};
        frames.push_back(GetEngine().GetTime().FrameCount());
        co_await EndOfFrame{};
        frames.push_back(GetEngine().GetTime().FrameCount());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    }
    Engine engine;
    Waiter& waiter = engine.CreateObject("w").AddComponent<Waiter>();
};

} // namespace

TEST_F(RoutineTest, WaitsGameTime) {
    // 0.25 s passes between two frames, so the routine resumes in the next one, at 0.3. The second
    // wait counts from there: 0.55 is reached at 0.6, where counting from 0.25 would give 0.5.
    waiter.StartRoutine(waiter.WaitTwice(0.25f));
    Run(2);
    EXPECT_TRUE(waiter.stamps.empty());
    Run(1);
    ASSERT_EQ(waiter.stamps.size(), 1u);
    EXPECT_NEAR(waiter.stamps[0], 0.3, 1e-6);
    Run(3);
    ASSERT_EQ(waiter.stamps.size(), 2u);
    EXPECT_NEAR(waiter.stamps[1], 0.6, 1e-6);
}

TEST_F(RoutineTest, RealTimeIgnoresTheTimeScale) {
    engine.GetTime().SetTimeScale(0.0f);
    waiter.StartRoutine(waiter.WaitReal(0.15f));
    waiter.StartRoutine(waiter.WaitTwice(0.05f));
    Run(2);
    ASSERT_EQ(waiter.stamps.size(), 1u); // the game-time routine is frozen
    EXPECT_NEAR(waiter.stamps[0], 0.2, 1e-6);
}

TEST_F(RoutineTest, FramesAndEndOfFrame) {
    std::vector<long> frames;
    engine.Tick(0.1f);
    waiter.StartRoutine(waiter.Frames(frames)); // between frames 1 and 2
    Run(3);
    // The first step records frame 1, before the next tick. NextFrame resumes in frame 2, the
    // first EndOfFrame at the end of that same frame, the second at the end of frame 3.
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 2, 3}));
}

TEST_F(RoutineTest, DisablingTheComponentStopsItsRoutines) {
    waiter.StartRoutine(waiter.WaitTwice(0.05f));
    waiter.SetEnabled(false);
    // Enabling again does not revive the routine; three frames would have been enough for both of
    // its waits.
    waiter.SetEnabled(true);
    Run(3);
    EXPECT_TRUE(waiter.stamps.empty());
}

TEST_F(RoutineTest, DeactivatingOrDestroyingStopsThem) {
    Waiter& other = engine.CreateObject("other").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitTwice(0.05f));
    other.StartRoutine(other.WaitTwice(0.05f));
    waiter.GetGameObject().SetActive(false);
    other.GetGameObject().Destroy();
    Run(3); // a stopped routine of a destroyed component must not resume into freed memory
    EXPECT_TRUE(waiter.stamps.empty());
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    const auto first = waiter.StartRoutine(waiter.WaitReal(0.05f));
    waiter.StartRoutine(waiter.WaitReal(0.15f));
    // Only the 0.15 s wait is left, stamping at 0.2; the stopped one would have stamped at 0.1.
    waiter.StopRoutine(first);
    Run(2);
    ASSERT_EQ(waiter.stamps.size(), 1u);
    EXPECT_NEAR(waiter.stamps[0], 0.2, 1e-6);
}

TEST_F(RoutineTest, InactiveComponentCannotStartOne) {
    waiter.GetGameObject().SetActive(false);
    EXPECT_EQ(waiter.StartRoutine(waiter.WaitReal(0.0f)), 0);
}
