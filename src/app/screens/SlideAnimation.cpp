/*
 * Builds the one animator controller that the sliding screens share. The opening state moves a
 * screen from one parent width to the right into place, and the closing state runs the same path
 * back and then disables the screen. Both clips animate a single float, a share of the parent's
 * width, which PlaceAcross turns into a position, so the slide scales with the parent.
 */
#include "app/screens/SlideAnimation.h"

#include "platform/anim/AnimatorController.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuController.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;

namespace {

constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.22f;

// The screen's offset as a share of its parent's width: 0 in place, 1 just off the right edge.
void PlaceAcross(GameObject& screen, const float share) {
    UI::RectTransform& rect = UI::RectTransform::Of(screen);
    const UI::RectTransform* parent = rect.ParentRect();
    // A screen without a parent rect falls back on its own width. With a parent 400 wide, a share
    // of 0.5 gives x = 200.
    const float width = parent ? parent->Size().x : rect.Size().x;
    rect.SetAnchoredPosition({share * width, 0});
}

std::shared_ptr<AnimationClip> Slide(const char* name, float from, float to, float seconds, Ease ease) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Track<float>("", {{0, from}, {seconds, to, ease}}, PlaceAcross);
    return clip;
}

} // namespace

std::shared_ptr<const AnimatorController> SlideInController() {
    // Built on the first call and returned again afterwards. Sharing works because no screen is
    // stored in it: the callbacks are handed the object they act on.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddParameter("close", AnimatorParameterType::Trigger);
        const int open = made->AddState("Open", Slide("Open", 1, 0, kOpenSeconds, Ease::OutCubic));
        auto closing = Slide("Close", 0, 1, kCloseSeconds, Ease::InCubic);
        // The event sits at the very end of the clip, so the screen is disabled once it is off the
        // edge; an earlier time would cut the slide short.
        closing->Event(kCloseSeconds, [](GameObject& screen) {
            if (auto* ui = screen.GetComponent<UIScreen>()) {
                ui->Disable();
            }
        });
        const int close = made->AddState("Close", closing);
        made->AddTransition(open, AnimatorTransition::To(close).When(MenuController::CloseAnimatorTrigger));
        return made;
    }();
    return controller;
}

} // namespace App
