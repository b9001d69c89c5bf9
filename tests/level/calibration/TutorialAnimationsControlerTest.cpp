/*
 * Plays the tutorial's phone figure against the real calibration clips and checks which clip runs
 * at chosen moments. One half covers the turn: show starts it after a wait, it loops, and hide
 * lets the current pass end or cancels a turn that has not begun. The other half covers the four
 * edge highlights, which either blink in a cycle or show one chosen edge. Time moves on only
 * through Run, so the checks depend on the sum of the Run calls since the last command.
 */
#include "calibration/TutorialAnimationsControler.h"

#include "app/screens/CalibrationClips.h"
#include "level/sensing/SensingScene.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using Platform::Animation;

namespace {

constexpr float kStep = 0.05f;

// The phone figure with the screen's own clips.
class TutorialAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&](Platform::GameObject& level) {
            Platform::GameObject& figure = level.AddChild("Figure");
            animations = &figure.AddComponent<TutorialAnimationsControler>();
            Platform::GameObject& arrows = figure.AddChild("Arrows");
            arrows.AddChild("Spin");
            arrowAnim = &Add(arrows, App::CalibrationClips::Arrows());
            Platform::GameObject& phone = figure.AddChild("Phone");
            phoneAnim = &Add(phone, App::CalibrationClips::PhoneTurns());
            // The index is the edge's number, for chooseFade as well as for the blinking order,
            // and Playing returns the same number.
            for (size_t i = 0; i < 4; ++i) {
                fades[i] = &Add(phone.AddChild("Edge" + std::to_string(i)), App::CalibrationClips::EdgeHighlight());
                animations->fadesAnim[i] = fades[i];
            }
            animations->arrowAnim = arrowAnim;
            animations->phoneAnim = phoneAnim;
            animations->arrows = &arrows;
            animations->phone = &phone;
        });
        Run(kStep);
        animations->Init();
    }
    static Animation& Add(Platform::GameObject& object, const App::CalibrationClips::Clips& clips) {
        object.AddComponent<Platform::UI::CanvasGroup>();
        auto& animation = object.AddComponent<Animation>();
        for (const auto& clip : clips) {
            animation.AddClip(clip);
        }
        return animation;
    }
    // Advances in whole kStep frames. The small tolerance keeps rounding errors in t from adding a
    // frame: 0.35 s must give seven frames, not eight.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep) {
            scene.Frame({}, kStep);
        }
    }
    // The highlight that plays clip now, or -1.
    int Playing(const char* clip) const {
        for (int i = 0; i < 4; ++i) {
            if (fades[static_cast<size_t>(i)]->IsPlaying(clip)) {
                return i;
            }
        }
        return -1;
    }

    SensingScene scene;
    TutorialAnimationsControler* animations = nullptr;
    Animation* arrowAnim = nullptr;
    Animation* phoneAnim = nullptr;
    std::array<Animation*, 4> fades{};
};

TEST_F(TutorialAnimationsTest, TheTurnLoopsUntilAStopAndThenFinishesItsPass) {
    animations->show(4);
    Run(0.35f);
    EXPECT_FALSE(phoneAnim->IsPlaying()) << "the turn waits 0.4 s";
    Run(0.1f);
    EXPECT_TRUE(phoneAnim->IsPlaying("PhoneRotate"));
    EXPECT_TRUE(arrowAnim->IsPlaying("ArrowRotate"));
    // 2.05 s after show, about 1.65 s of it spent turning, so the first pass is over and the
    // arrows still turn because the clip has looped.
    Run(1.6f);
    EXPECT_TRUE(arrowAnim->IsPlaying("ArrowRotate")) << "a second pass";
    animations->hide();
    Run(0.2f);
    EXPECT_TRUE(arrowAnim->IsPlaying("ArrowRotate")) << "the pass in progress is finished";
    Run(1.6f);
    EXPECT_TRUE(arrowAnim->IsPlaying("HideArrows"));
    EXPECT_FALSE(animations->IsTurning());
    // Because the last pass runs to its end, the phone comes to rest upright; cutting it off
    // midway could leave the figure at an angle.
    EXPECT_NEAR(animations->phone->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TutorialAnimationsTest, AStopBeforeTheTurnBeganCancelsIt) {
    animations->show(4);
    Run(0.1f);
    // Only 0.1 s of the 0.4 s wait has passed, so there is no pass to finish and the arrows can go
    // as soon as the wait is over.
    animations->hide();
    Run(0.3f);
    EXPECT_TRUE(arrowAnim->IsPlaying("HideArrows"));
    // Goes far beyond the moment when the turn would have begun, to show that it was dropped and
    // not just put off.
    Run(2.0f);
    EXPECT_FALSE(animations->IsTurning());
    EXPECT_FALSE(phoneAnim->IsPlaying());
}

TEST_F(TutorialAnimationsTest, HighlightsBlinkInTurnOrShowTheChosenEdge) {
    animations->blinkRout();
    animations->blinkRout(); // one cycle only
    EXPECT_EQ(Playing("BlinkFade"), 0);
    Run(0.4f);
    EXPECT_EQ(Playing("BlinkFade"), 1);
    // Edge 1 is blinking at this point. The choice is kept until the cycle's next step, which then
    // shows edge 2 and ends the blinking.
    animations->chooseFade(2);
    EXPECT_EQ(Playing("ShowFade"), -1) << "while blinking, the choice shows at the cycle's next step";
    Run(0.4f);
    EXPECT_EQ(Playing("ShowFade"), 2);
    // No cycle is running now, so the old edge fades out and the new one fades in within the same
    // call.
    animations->chooseFade(3);
    EXPECT_EQ(Playing("HideFade"), 2);
    EXPECT_EQ(Playing("ShowFade"), 3) << "from one edge to another at once";
    Run(0.3f);
    // Blinking starts while edge 3 is still shown, so that edge has to fade out first. At 0.15 s
    // nothing blinks yet; at 0.25 s the 0.2 s pause is over and the count has wrapped from 3 to 0.
    animations->blinkRout();
    EXPECT_EQ(Playing("HideFade"), 3);
    Run(0.15f);
    EXPECT_EQ(Playing("BlinkFade"), -1);
    Run(0.1f);
    EXPECT_EQ(Playing("BlinkFade"), 0) << "after edge 3 comes edge 0, 0.2 s later";
}

} // namespace
