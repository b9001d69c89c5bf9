/*
 * Checks the menu's stack of open screens, the cover that hides the switch between them, and the
 * double press of Back that quits. Opening pushes a screen and closing takes the top one off,
 * unless that screen refuses. A screen without an animator is switched behind the opaque cover,
 * while an animated one appears at once and closes through a trigger. The stack and the close
 * notice change during the call itself; fades and animator states need frames, which is why the
 * tests run the engine between calls and checks.
 */
#include "ui/MenuController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/ui/Image.h"
#include "ui/Fader.h"
#include "ui/ICanCloseUIScreen.h"
#include "ui/UIScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Platform;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFade = 0.25f;

// A close veto that answers as told and counts the questions.
class Veto : public Component, public ICanCloseUIScreen {
public:
    bool allow = false;
    int asked = 0;
    bool CanClose() override {
        ++asked;
        return allow;
    }
};

// Opening plays while active; the trigger "close" moves to a state that the test can see.
std::shared_ptr<const AnimatorController> CloseOnTrigger() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("close", AnimatorParameterType::Trigger);
    const int open = controller->AddState("Open", nullptr);
    const int closing = controller->AddState("Closing", nullptr);
    // The parameter is declared by name above and matched here through the menu's own constant, so
    // the two have to stand for the same trigger or the state never changes.
    controller->AddTransition(open, AnimatorTransition::To(closing).When(MenuController::CloseAnimatorTrigger));
    return controller;
}

class ScreenStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Build([&] {
            GameObject& cover = engine.CreateObject("Cover");
            image = &cover.AddComponent<UI::Image>();
            cover.AddComponent<Fader>().fadeImage = image;
            first = &AddScreen("first");
            second = &AddScreen("second");
            vetoing = &AddScreen("vetoing");
            veto = &vetoing->GetGameObject().AddComponent<Veto>();
            animated = &AddScreen("animated");
            animated->GetGameObject().AddComponent<Animator>().controller = CloseOnTrigger();
            menu = &engine.CreateObject("Menu").AddComponent<MenuController>();
            menu->fader = cover.GetComponent<Fader>();
            menu->fadeDuration = kFade;
            // Stores the stack size at the moment of the notice. That shows both how many notices
            // came and whether the closed screen had already left the stack.
            menu->OnScreenClosed.Add(this, [this] { stackAtClose.push_back(menu->openedScreensStack.size()); });
        });
        Run(1.0f); // past the start-up fade
    }

    UIScreen& AddScreen(const char* name) {
        GameObject& object = engine.CreateObject(name);
        // Screens begin inactive, so a screen that turns out active later was shown by the menu.
        object.SetActive(false);
        return object.AddComponent<UIScreen>();
    }
    void Run(float seconds) {
        // The small tolerance absorbs rounding in the summed frame times, so 0.25 s runs 15 frames
        // and not 16.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            engine.Tick(kFrame);
        }
    }
    static bool Shown(const UIScreen* screen) { return screen->GetGameObject().ActiveSelf(); }

    Engine engine;
    UI::Image* image = nullptr;
    UIScreen* first = nullptr;
    UIScreen* second = nullptr;
    UIScreen* vetoing = nullptr;
    UIScreen* animated = nullptr;
    Veto* veto = nullptr;
    MenuController* menu = nullptr;
    std::vector<size_t> stackAtClose;
};

} // namespace

TEST_F(ScreenStackTest, StartsWithTheCoverOpaqueAndLiftsItAfterHalfASecond) {
    // The fixture has already run past the start-up fade, so this test needs an engine of its own
    // to see the first frames.
    Engine fresh;
    UI::Image* cover = nullptr;
    fresh.Build([&] {
        GameObject& object = fresh.CreateObject("Cover");
        cover = &object.AddComponent<UI::Image>();
        object.AddComponent<Fader>().fadeImage = cover;
        fresh.CreateObject("Menu").AddComponent<MenuController>().fader = object.GetComponent<Fader>();
    });
    fresh.Tick(kFrame);
    EXPECT_FLOAT_EQ(cover->DrawnAlpha(), 1.0f);
    EXPECT_FALSE(cover->RaycastTarget) << "the level can be touched while it fades in";
    // With the tick above this makes 29 frames, or about 0.483 s. The 24 frames of the next loop
    // bring it to 53, or about 0.883 s.
    for (int i = 0; i < 28; ++i) {
        fresh.Tick(kFrame);
    }
    EXPECT_FLOAT_EQ(cover->DrawnAlpha(), 1.0f) << "still opaque just before 0.5 s";
    for (int i = 0; i < 24; ++i) {
        fresh.Tick(kFrame);
    }
    EXPECT_FLOAT_EQ(cover->DrawnAlpha(), 0.0f) << "clear 0.3 s later";
    EXPECT_EQ(fresh.GetApplication().TargetFrameRate, 180);
    EXPECT_EQ(fresh.GetApplication().Sleep, SleepTimeout::NeverSleep);
}

TEST_F(ScreenStackTest, AScreenWithoutAnimatorAppearsBehindTheCoverHalfwayThroughTheFade) {
    menu->openScreen(first);
    EXPECT_TRUE(image->RaycastTarget) << "touches are blocked while the cover closes in";
    // This is 14 of the 15 frames of the fade, so the alpha is about 14 / 15 = 0.93 and the screen
    // must still be hidden. The single frame after it completes the fade and makes the switch.
    Run(kFade - kFrame);
    EXPECT_FALSE(Shown(first));
    EXPECT_GT(image->DrawnAlpha(), 0.9f);
    Run(kFrame);
    EXPECT_TRUE(Shown(first));
    EXPECT_FLOAT_EQ(image->DrawnAlpha(), 1.0f) << "opaque at the switch";
    EXPECT_FALSE(image->RaycastTarget) << "touches pass again as the cover fades out";
    Run(kFade);
    EXPECT_FLOAT_EQ(image->DrawnAlpha(), 0.0f);

    menu->closeScreen();
    // Closing takes the same path: the screen stays active until the cover is opaque again,
    // although the notice was sent when closeScreen was called.
    Run(kFade);
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(stackAtClose, std::vector<size_t>{0}) << "subscribers see the stack without the closed screen";
}

TEST_F(ScreenStackTest, AnAnimatedScreenShowsAtOnceAndClosesThroughItsTrigger) {
    menu->openScreen(animated);
    EXPECT_TRUE(Shown(animated));
    EXPECT_FALSE(image->RaycastTarget);
    // The animator needs a frame to enter its first state, and another one after closeScreen to
    // act on the trigger.
    engine.Tick(kFrame);
    const Animator& animator = *animated->GetGameObject().GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    menu->closeScreen();
    engine.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Closing");
    EXPECT_FLOAT_EQ(image->DrawnAlpha(), 0.0f) << "no fade for an animated screen";
    EXPECT_TRUE(menu->openedScreensStack.empty());
}

TEST_F(ScreenStackTest, ARefusingScreenStaysOnTopAndTheOnesBelowStayOpen) {
    menu->openScreen(first);
    menu->openScreen(vetoing);
    // Long enough for the cover to close and to lift again. Both screens were opened without a
    // frame in between, and both must end up shown.
    Run(2 * kFade);
    menu->closeScreen();
    Run(2 * kFade);
    EXPECT_EQ(veto->asked, 1);
    ASSERT_EQ(menu->openedScreensStack.size(), 2u);
    EXPECT_EQ(menu->openedScreensStack.back(), vetoing);
    EXPECT_TRUE(Shown(vetoing) && Shown(first));
    EXPECT_TRUE(stackAtClose.empty());

    // The two closes run without a frame between them. The first leaves one screen on the stack
    // and the second none, so the notices record 1 and then 0.
    veto->allow = true;
    menu->closeScreen();
    menu->closeScreen();
    EXPECT_EQ(stackAtClose, (std::vector<size_t>{1, 0}));
}

TEST_F(ScreenStackTest, TheSameScreenOpenedTwiceNeedsTwoCloses) {
    // The stack keeps a separate entry for every open, even of the same screen, so opens and
    // closes have to be balanced.
    menu->openScreen(second);
    menu->openScreen(second);
    menu->closeScreen();
    EXPECT_EQ(menu->openedScreensStack.size(), 1u);
    menu->closeScreen();
    EXPECT_TRUE(menu->openedScreensStack.empty());
    menu->closeScreen(); // nothing left: nothing happens
    EXPECT_EQ(stackAtClose.size(), 2u);
}

TEST_F(ScreenStackTest, ADestroyedScreenIsDroppedWithoutNotice) {
    menu->openScreen(first);
    menu->openScreen(second);
    Run(2 * kFade);
    second->GetGameObject().Destroy();
    engine.Tick(kFrame);
    // This close is used up by the dead entry: it leaves the stack, nobody is notified, and the
    // screen below it is not closed in its place.
    menu->closeScreen();
    EXPECT_EQ(menu->openedScreensStack.size(), 1u);
    EXPECT_TRUE(stackAtClose.empty());
    EXPECT_TRUE(Shown(first));
}

TEST_F(ScreenStackTest, ASecondExitRequestQuitsOnlyWithinOneSecondOfFrames) {
    struct Case {
        int framesBetween; // frames of 1/60 s from the first request's frame to the second's
        bool quits;
    };
    // At 1/60 s a frame, 59 frames are about 0.983 s and 62 are about 1.033 s. The cases keep
    // clear of 60, where rounding in the summed frame times could decide the result.
    for (const Case c : {Case{1, true}, Case{59, true}, Case{62, false}, Case{120, false}}) {
        Engine fresh;
        MenuController* controller = nullptr;
        fresh.Build([&] { controller = &fresh.CreateObject("Menu").AddComponent<MenuController>(); });
        fresh.Tick(kFrame);
        LogCapture log;
        fresh.GetInput().PushKeyDown(Key::Back);
        fresh.Tick(kFrame);
        // Starts at 1 because the second request is handled in a frame of its own below: for a
        // distance of 59, 58 idle frames run here.
        for (int i = 1; i < c.framesBetween; ++i) {
            fresh.Tick(kFrame);
        }
        EXPECT_FALSE(fresh.QuitRequested());
        fresh.GetInput().PushKeyDown(Key::Back);
        fresh.Tick(kFrame);
        EXPECT_EQ(fresh.QuitRequested(), c.quits) << c.framesBetween;
        EXPECT_EQ(log.Count("EXIT APP"), c.quits ? 1 : 0) << c.framesBetween;
    }
}
