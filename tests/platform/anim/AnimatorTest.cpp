/*
 * Checks how an animator picks its states from parameters, and when in a frame it does so. Make
 * builds one object with a driver, the two recording targets and the animator; a test then changes
 * parameters, either directly or from the driver's callbacks, and runs frames. State names show
 * which transition was taken, while alpha and colour show how far the state's clip has come. Make
 * has to be called before a test uses the driver, group or tint pointers, which are null until
 * then.
 */
#include "AnimTargets.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Platform;

namespace {

const int Close = Animator::StringToHash("close");
const int State = Animator::StringToHash("State");
const int IsOn = Animator::StringToHash("IsOn");

// These hold the hash to being computable at compile time, and to telling these two names apart.
static_assert(Animator::StringToHash("IsOn") == Animator::StringToHash("IsOn"));
static_assert(Animator::StringToHash("IsOn") != Animator::StringToHash("State"));

// Two frames of Run play it through, and its middle value is reached after one.
std::shared_ptr<AnimationClip> Fade(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Alpha("", {{0.0f, from}, {0.2f, to}});
    return clip;
}

// Red stays constant and so tells which state is playing; green climbs from 0 to 1 and so tells
// how far it has played.
std::shared_ptr<AnimationClip> Tint(const char* name, float red) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Color("", {{0.0f, {red, 0, 0, 1}}, {0.2f, {red, 1, 0, 1}}});
    return clip;
}

// Runs a callback in its Update, as the components that drive animators do.
class Driver : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onEnable;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
            // The callback runs for one frame only. It is cleared after the call, so a callback
            // that assigned a new one to onUpdate would lose it.
            onUpdate = nullptr;
        }
    }
    // Unlike onUpdate, this callback stays set and runs at each enabling until a test clears it.
    void OnEnable() override {
        if (onEnable) {
            onEnable();
        }
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    }
    // Builds an object whose driver comes before its animator, as a toggle's mirror would.
    Animator& Make(std::shared_ptr<AnimatorController> controller) {
        Animator* animator = nullptr;
        engine.Build([&] {
            GameObject& o = engine.CreateObject("animated");
            driver = &o.AddComponent<Driver>();
            group = &o.AddComponent<TestGroup>();
            tint = &o.AddComponent<TestTint>();
            animator = &o.AddComponent<Animator>();
            animator->controller = std::move(controller);
            o.SetActive(active);
        });
        return *animator;
    }

    Engine engine;
    // Make copies this to the object as it builds it, so a test that wants to start disabled must
    // change it before the call.
    bool active = true;
    Driver* driver = nullptr;
    TestGroup* group = nullptr;
    TestTint* tint = nullptr;
};

} // namespace

TEST_F(AnimatorTest, ATriggerStartsItsTransitionOnceAndIsUsedUp) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("close", AnimatorParameterType::Trigger);
    const int open = controller->AddState("Open", Fade("open", 0, 1));
    const int closing = controller->AddState("Close", Fade("close", 1, 0));
    controller->AddTransition(open, AnimatorTransition::To(closing).When(Close));
    // Exit time counts in lengths of the clip: 1.0 is the end of the 0.2 s fade, two frames after
    // the state is entered.
    controller->AddTransition(closing, AnimatorTransition::To(open).AfterExitTime(1.0f));
    Animator& animator = Make(controller);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Run(2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // The driver was added before the animator, so its Update sets the trigger in time for the
    // animator to act on it in the same frame.
    driver->onUpdate = [&] { animator.SetTrigger(Close); };
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Close"); // in the frame of the trigger
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);             // at the closing clip's first key
    Run(1);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Open"); // exit time reached
    Run(3);
    EXPECT_EQ(animator.CurrentStateName(), "Open"); // the trigger was used up
    // Open was entered afresh when Close ended, so its fade from 0 has had three frames, one more
    // than it needs.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(AnimatorTest, AnIntParameterSelectsAStateFromAnyState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("State", AnimatorParameterType::Int);
    const char* names[] = {"NotStarted", "Started", "Finished"};
    for (int i = 0; i < 3; ++i) {
        controller->AddState(names[i], Tint(names[i], 0.5f * static_cast<float>(i)));
        // The loop index serves both as the state's index and as the parameter value that selects
        // it, so the states must be added in this order.
        controller->AddAnyStateTransition(AnimatorTransition::To(i).When(State, AnimatorConditionMode::Equals, i));
    }
    Animator& animator = Make(controller);
    animator.SetInteger(State, 1);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Started");
    Run(3);
    EXPECT_EQ(animator.CurrentStateName(), "Started");
    // The condition State == 1 stays true in each of these frames. If the transition could lead
    // into the state that is already current, the clip would restart every time and green would
    // stay at 0.
    EXPECT_FLOAT_EQ(tint->color.g, 1.0f); // ran to its end: not entered again each frame
    EXPECT_FLOAT_EQ(tint->color.r, 0.5f);
    animator.SetInteger(State, 2);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Finished");
    EXPECT_EQ(animator.GetInteger(State), 2);
}

TEST_F(AnimatorTest, EnablingEntersTheDefaultStateWithTheParametersAsSetSinceDisabling) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("IsOn", AnimatorParameterType::Bool);
    const int off = controller->AddState("Off", Fade("off", 0, 0));
    const int on = controller->AddState("On", Fade("on", 1, 1));
    controller->AddTransition(off, AnimatorTransition::To(on).When(IsOn));
    controller->AddTransition(on, AnimatorTransition::To(off).When(IsOn, AnimatorConditionMode::IfNot));
    bool toggle = true;
    active = false;
    Animator& animator = Make(controller);
    driver->onEnable = [&] { animator.SetBool(IsOn, toggle); }; // before the animator's own OnEnable
    animator.GetGameObject().SetActive(true);
    // Enabling enters the default state even though IsOn is already true; the transition to On
    // waits for the next frame.
    EXPECT_EQ(animator.CurrentStateName(), "Off");
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "On");

    driver->onEnable = nullptr;
    animator.GetGameObject().SetActive(false);
    // With no callback to set IsOn again, this shows the animator's own handling: the state falls
    // back from On to the default, and the parameter does not survive.
    animator.GetGameObject().SetActive(true);
    EXPECT_FALSE(animator.GetBool(IsOn)); // reset on disabling
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Off");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndIgnored) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("IsOn", AnimatorParameterType::Bool);
    // A state needs no clip; this test is about parameters alone.
    controller->AddState("Idle", nullptr);
    Animator& animator = Make(controller);
    LogCapture log;
    animator.SetTrigger(Close);
    animator.SetInteger(IsOn, 3);
    // The 3 is dropped rather than converted to true.
    EXPECT_FALSE(animator.GetBool(IsOn));
    EXPECT_TRUE(log.Contains("SetTrigger of a parameter that does not exist"));
    EXPECT_TRUE(log.Contains("SetInteger of \"IsOn\", a parameter of another type"));
}
