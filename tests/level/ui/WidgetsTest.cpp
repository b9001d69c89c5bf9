/*
 * Checks small interface helpers in scenes built by hand: making a whole object tree transparent,
 * switching scrolling off where the content fits, and keeping an animator in step with a toggle.
 * Each test has its own engine and wires its components inside Build. Several checks come before
 * the next tick on purpose, to separate what a call or an event does at once from what a frame
 * update does later.
 */
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Toggle.h"
#include "ui/ColorImageAnimation.h"
#include "ui/ColorUIAnimation.h"
#include "ui/Functions.h"
#include "ui/ScrollAutoDisable.h"
#include "ui/ToggleAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

TEST(Widgets, DisappearingAnObjectClearsEverythingUnderItActiveOrNot) {
    Engine engine;
    UI::CanvasGroup* group = nullptr;
    SpriteRenderer* sprite = nullptr;
    ColorImageAnimation* animatedImage = nullptr;
    ColorUIAnimation* animatedText = nullptr;
    UI::Text* label = nullptr;
    GameObject* root = nullptr;
    engine.Build([&] {
        root = &engine.CreateObject("Root");
        group = &root->AddComponent<UI::CanvasGroup>();
        GameObject& hidden = root->AddChild("Hidden");
        // The sprite and the image sit below an inactive object, so a search that visited active
        // children alone would miss them both.
        hidden.SetActive(false);
        sprite = &hidden.AddComponent<SpriteRenderer>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
        GameObject& deep = hidden.AddChild("Deep");
        animatedImage = &deep.AddComponent<ColorImageAnimation>();
        animatedImage->c = {1, 0.5f, 0, 1};
        animatedImage->i = &deep.AddComponent<UI::Image>();
        GameObject& caption = root->AddChild("Caption");
        label = &caption.AddComponent<UI::Text>();
        animatedText = &caption.AddComponent<ColorUIAnimation>();
        animatedText->c = {0, 1, 0, 1};
        animatedText->t = label;
    });
    engine.Tick(0.01f);
    Functions::disapearObject(*root);
    EXPECT_EQ(group->Alpha, 0.0f);
    EXPECT_EQ(sprite->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0})) << "the colour stays, only the alpha goes";
    // Checked before another tick, so the call itself must have written the image with the
    // animation's colour and a zero alpha.
    EXPECT_EQ(animatedImage->i->GetColor(), (Color{1, 0.5f, 0, 0}));
    // In this frame the text animation copies its own colour to the label. If the call had cleared
    // just the label, the copy would bring the alpha back to 1, so the animation's colour has to
    // be cleared as well.
    engine.Tick(0.01f);
    EXPECT_EQ(label->GetColor().a, 0.0f) << "the per-frame copy keeps it transparent";
}

TEST(Widgets, AScrollViewScrollsOnlyWhereItsContentIsLarger) {
    Engine engine;
    UI::ScrollRect* scroll = nullptr;
    UI::RectTransform* content = nullptr;
    engine.Build([&] {
        GameObject& root = engine.CreateObject("Canvas");
        UI::RectTransform::Of(root);
        root.AddComponent<UI::InterfaceCanvas>();
        GameObject& view = root.AddChild("View");
        UI::RectTransform::Of(view).Place({0.5f, 0.5f}, {600, 1000});
        GameObject& inner = view.AddChild("Content");
        content = &UI::RectTransform::Of(inner);
        // The content is 800 high in a view of 1000, so it fits and vertical scrolling goes off.
        // At 1200 it is larger than the view and scrolling comes back. The widths are equal at
        // 600, yet horizontal scrolling stays on.
        content->Place({0.5f, 1}, {600, 800});
        scroll = &view.AddComponent<UI::ScrollRect>();
        scroll->Content = content;
        view.AddComponent<ScrollAutoDisable>();
    });
    // Read straight after Build, so the first check must already have run when the component was
    // enabled.
    EXPECT_FALSE(scroll->Vertical);
    EXPECT_TRUE(scroll->Horizontal) << "an axis it does not manage stays as it was";
    content->SetSizeDelta({600, 1200});
    engine.Tick(0.01f); // the scroll view reports the change, and the check runs again
    EXPECT_TRUE(scroll->Vertical);
}

TEST(Widgets, AToggleAnimationFollowsItsToggleFromTheMomentItIsEnabled) {
    Engine engine;
    UI::Toggle* toggle = nullptr;
    Animator* animator = nullptr;
    constexpr int isOn = Animator::StringToHash("IsOn");
    engine.Build([&] {
        GameObject& object = engine.CreateObject("Switch");
        toggle = &object.AddComponent<UI::Toggle>();
        // Sets the value without raising the change event. The animation therefore has to read the
        // toggle when it is enabled, as no event will tell it.
        toggle->SetIsOnWithoutNotify(true);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("IsOn", AnimatorParameterType::Bool);
        controller->AddState("Idle", nullptr);
        animator = &object.AddComponent<Animator>();
        // The controller has to declare "IsOn" under the same name that is hashed above, because
        // the animator is asked for the value by that hash.
        animator->controller = controller;
        object.AddComponent<ToggleAnimation>();
    });
    EXPECT_TRUE(animator->GetBool(isOn)) << "the present state at once";
    // This time the event is raised, and the animator's parameter follows within the call, without
    // a tick.
    toggle->SetIsOn(false);
    EXPECT_FALSE(animator->GetBool(isOn));
}
