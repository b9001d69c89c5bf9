/*
 * Drives single tweens through the engine's clock and checks their values, completion callbacks
 * and handles. A tween is made through TweenModule, advances with each Tick and reports through
 * its Tween handle, which turns false once the tween has ended or been killed. Group stands in for
 * a component that can be faded, which lets the tests tell a tween on an object from one on its
 * component.
 */
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/tween/AlphaTarget.h"
#include "platform/tween/TweenModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

// Keeps the alpha in a public field, so a test can read what the tween wrote.
class Group : public Component, public AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 1.0f;
};

// Ten frames per second, so times in seconds map onto whole frames.
class TweenTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    }
    float X() const { return object.LocalPosition().x; }

    Engine engine;
    TweenModule& tweens = TweenModule::Of(engine);
    GameObject& object = engine.CreateObject("object");
};

} // namespace

TEST_F(TweenTest, MovesOverItsDurationStartingTheFrameAfterItWasMade) {
    int completions = 0;
    // The lambda holds completions by reference and counts its runs, so a repeated completion
    // shows up as 2.
    Tween tween = tweens.LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(X(), 0.0f);
    for (int frame = 1; frame <= 9; ++frame) {
        Run(1);
        EXPECT_NEAR(X(), static_cast<float>(frame), 1e-4f) << frame;
        EXPECT_TRUE(tween.IsPlaying());
    }
    EXPECT_EQ(completions, 0);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
    Run(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, UsesTheDefaultEaseAndStartsFromTheValueAfterItsDelay) {
    tweens.LocalMoveX(object, 10.0f, 1.0f).SetDelay(0.5f);
    Run(3);
    object.SetLocalPosition({2, 0, 0}); // moved during the delay: the tween starts from here
    Run(2);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    // Half of the one-second duration, now that five frames of delay are over: 2 + 8 * 0.75 is 8.
    // A start value taken when the tween was made would give 7.5.
    Run(5);
    EXPECT_NEAR(X(), 2.0f + 8.0f * 0.75f, 1e-4f); // OutQuad at one half
}

TEST_F(TweenTest, LoopsCountInTheElapsedTime) {
    Tween tween = tweens.LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Run(15);
    // 1.5 s in all, but only 0.5 s into the second pass, which is what Elapsed(false) reports.
    EXPECT_NEAR(tween.Elapsed(), 1.5f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(false), 0.5f, 1e-4f);
    EXPECT_NEAR(tween.Duration(), 2.0f, 1e-6f);
    EXPECT_NEAR(X(), 5.0f, 1e-3f); // on its way back
    // The second pass ends at 2.0 s, back at the start value because of Yoyo.
    Run(5);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RealTimeIgnoresTheTimeScale) {
    // Each frame now adds 0.1 s of real time but 0.05 s of game time, so the game call needs
    // twenty frames for its second.
    engine.GetTime().SetTimeScale(0.5f);
    std::vector<std::string> calls;
    tweens.DelayedCall(
        1.0f, [&] { calls.push_back("real"); }, TimeMode::Real);
    tweens.DelayedCall(1.0f, [&] { calls.push_back("game"); });
    Run(10);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    Run(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndRunsTheCompletionStep) {
    int completions = 0;
    Tween stopped = tweens.LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    Run(3);
    stopped.Kill();
    Run(2);
    // The value of the third frame stays, because a plain Kill does not jump to the end.
    EXPECT_NEAR(X(), 3.0f, 1e-4f);

    Tween completed = tweens.LocalMoveX(object, -4.0f, 1.0f).OnComplete([&] { ++completions; });
    completed.Kill(true); // before it ever advanced
    EXPECT_FLOAT_EQ(X(), -4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed);
    // The handle is already false here, so a second completing kill must do nothing.
    completed.Kill(true);
    Run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject& other = engine.CreateObject("other");
    Group& group = object.AddComponent<Group>();
    tweens.LocalMoveX(object, 10.0f, 1.0f);
    tweens.Scale(object, {2, 2, 2}, 1.0f);
    // The target is the component and not the object that holds it, so killing by object leaves
    // this fade running.
    tweens.Alpha(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween others = tweens.LocalMoveX(other, 10.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&object));

    // The move and the scale count; the fade and the other object's move do not.
    EXPECT_EQ(tweens.Kill(&object), 2);
    EXPECT_FALSE(tweens.IsTweening(&object));
    Run(5);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(others.IsPlaying());

    EXPECT_EQ(tweens.Kill(&group, true), 1);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    GameObject& doomed = engine.CreateObject("doomed");
    Group& group = doomed.AddComponent<Group>();
    int completions = 0;
    Tween move = tweens.LocalMoveX(doomed, 10.0f, 0.5f).OnComplete([&] { ++completions; });
    Tween fade = tweens.Alpha(group, 0.0f, 0.5f).OnComplete([&] { ++completions; });
    // The last argument ties the call to the group, so it is dropped when the group goes.
    Tween call = tweens.DelayedCall(
        0.5f, [&] { ++completions; }, TimeMode::Game, &group);
    Run(2);
    doomed.Destroy();
    Run(1); // destroyed at the end of this frame
    // Even a completing kill must not write to the destroyed object or run the callback.
    move.Kill(true);
    // Eight frames in all, well past the five that each tween would have needed to complete.
    Run(5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move);
    EXPECT_FALSE(fade);
    EXPECT_FALSE(call);
}

TEST_F(TweenTest, PausedTweensHoldTheirTime) {
    Tween tween = tweens.LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    Run(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Run(5);
    EXPECT_NEAR(tween.Elapsed(), 0.2f, 1e-5f);
    tween.Play();
    // The third frame that counts: 0.2 s before the pause and 0.1 s after it give 3.
    Run(1);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
}
