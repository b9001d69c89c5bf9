/*
 * Checks clip playback by stepping an engine in fixed frames and reading the values that land on a
 * small object tree. The fixture puts the animation on the root and the animated targets below it,
 * and each test adds its clips before it plays them by name. Expected values follow from linear
 * steps between keys at 0.1 s a frame.
 */
#include "AnimTargets.h"

#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// A fade highlight: a group under the animated object and a tinted glow below that.
class AnimationTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    }
    // Lasts 0.4 s, which is four frames of Run. Paths are relative to the object that holds the
    // animation, and the empty path is that object itself.
    static std::shared_ptr<AnimationClip> Show() {
        auto clip = std::make_shared<AnimationClip>("ShowFade");
        clip->Alpha("Panel", {{0.0f, 0.0f}, {0.4f, 1.0f}})
            .Alpha("Panel/Glow", {{0.0f, 0.0f}, {0.2f, 0.5f}})
            .LocalScale("", {{0.0f, {1, 1, 1}}, {0.2f, {2, 2, 2}}, {0.4f, {1, 1, 1}}});
        return clip;
    }

    Engine engine;
    // The members are initialised in the order they are declared, so each object must stay below
    // the parent or engine it is made from.
    GameObject& root = engine.CreateObject("Fade0");
    GameObject& panel = root.AddChild("Panel");
    GameObject& glow = panel.AddChild("Glow");
    TestGroup& group = panel.AddComponent<TestGroup>();
    TestTint& tint = glow.AddComponent<TestTint>();
    Animation& animation = root.AddComponent<Animation>();
};

} // namespace

TEST_F(AnimationTest, PlaysKeyframesOnObjectsByPathAndHoldsTheEnd) {
    animation.AddClip(Show());
    ASSERT_TRUE(animation.Play("ShowFade"));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f); // the first keys apply at once
    EXPECT_FLOAT_EQ(tint.color.a, 0.0f);
    EXPECT_FLOAT_EQ(tint.color.r, 0.2f); // an alpha track leaves the colour alone

    Run(2);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(root.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_TRUE(animation.IsPlaying("ShowFade"));

    Run(2);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1.0f);
    EXPECT_FALSE(animation.IsPlaying());
    Run(3);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstButReplayingDoesNotRewind) {
    auto hide = std::make_shared<AnimationClip>("HideFade");
    hide->Alpha("Panel", {{0.0f, 1.0f}, {0.4f, 0.0f}});
    animation.AddClip(Show());
    animation.AddClip(hide);
    animation.Play("ShowFade");
    Run(2);
    animation.Play("ShowFade");
    Run(1);
    // Three frames in all give 0.3 / 0.4 = 0.75; a rewind at the second Play would have left 0.25.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);

    animation.Play("HideFade");
    EXPECT_FALSE(animation.IsPlaying("ShowFade"));
    // The new clip's first key is applied within Play, before a frame has run.
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    Run(2);
    animation.Stop();
    Run(2);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f); // stopped where it was
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, BadNamesAreLogged) {
    LogCapture log;
    EXPECT_FALSE(animation.Play("Nope"));
    EXPECT_FALSE(animation.Play()); // no default clip
    auto stray = std::make_shared<AnimationClip>("Stray");
    stray->Alpha("Panel/Missing", {{0.0f, 0.0f}});
    animation.AddClip(stray);
    // A track without its object is logged, but it does not keep the clip from starting.
    EXPECT_TRUE(animation.Play("Stray"));
    EXPECT_EQ(log.Count("Animation on \"Fade0\" has no clip named \"Nope\""), 1);
    EXPECT_EQ(log.Count("Animation clip \"Stray\" on \"Fade0\": no object at \"Panel/Missing\""), 1);
}

TEST_F(AnimationTest, LoopingClipsRunTheirEventsOncePerPass) {
    std::vector<long> blinks;
    auto blink = std::make_shared<AnimationClip>("BlinkFade", WrapMode::Loop);
    blink->Alpha("Panel", {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, 0.0f}}).Event(0.2f, [&](GameObject&) {
        blinks.push_back(engine.GetTime().FrameCount());
    });
    animation.defaultClip = blink;
    animation.playAutomatically = true;
    // The component was enabled before it had a default clip, so the object is switched off and on
    // to trigger the automatic start.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(animation.IsPlaying("BlinkFade"));
    Run(10);
    // A pass takes four frames and the event sits at 0.2 s, so it fires in frame 2 and every
    // fourth one after. Frame 10 is again at 0.2 s of its pass, where alpha peaks at 1.
    EXPECT_EQ(blinks, (std::vector<long>{2, 6, 10}));
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_NEAR(group.alpha, 1.0f, 1e-4f);
}

TEST_F(AnimationTest, AnEventAtTheEndMayHideTheObject) {
    auto close = std::make_shared<AnimationClip>("close");
    close->Alpha("Panel", {{0.0f, 1.0f}, {0.3f, 0.0f}}).Event(0.3f, [](GameObject& o) { o.SetActive(false); });
    animation.AddClip(close);
    animation.Play("close");
    Run(4);
    EXPECT_FALSE(root.ActiveSelf());
    // The last key is applied even though the event at that same time deactivates the object.
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(animation.IsPlaying());
}
