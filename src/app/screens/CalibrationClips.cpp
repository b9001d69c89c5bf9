/*
 * Builds keyframe clips and two animator controllers in code. Fades go through one setter that
 * changes opacity and pointer blocking together, while turns and swells drive local rotation and
 * scale. Clips find their targets by child path, so "Spin" and "Box/Checkmark" must match the
 * names in the object tree. The controllers are made once and shared; the functions that return
 * clips make new ones at each call.
 */
#include "app/screens/CalibrationClips.h"

#include "app/art/Palette.h"
#include "calibration/StepIndicator.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <map>
#include <string>

namespace App::CalibrationClips {

using namespace Platform;

namespace {

constexpr float kFade = 0.2f;
constexpr float kTurn = 1.6f; // one pass of the turn, arrows and phone alike

// Blocking follows the opacity at every step of a fade: a linear fade-in over 0.2 s starts to
// catch the pointer just after 0.1 s. An object without a CanvasGroup is left alone.
void SetGroupAlpha(GameObject& object, const float& alpha) {
    if (auto* group = object.GetComponent<UI::CanvasGroup>()) {
        group->Alpha = alpha;
        group->BlocksRaycasts = alpha > 0.5f;
    }
}

std::shared_ptr<AnimationClip> Fade(std::string name, std::vector<Keyframe<float>> keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->Track<float>("", std::move(keys), SetGroupAlpha);
    return clip;
}

std::shared_ptr<const AnimationClip> Colour(const char* name, const Color& color) {
    auto clip = std::make_shared<AnimationClip>(name);
    // A single key, so the colour stays constant for as long as the clip's state lasts.
    clip->Color<UI::Image>("", {{0, color}});
    return clip;
}

} // namespace

Clips ShowHide(const char* name) {
    return {Fade(std::string("Show") + name, {{0, 0}, {kFade, 1, Ease::OutQuad}}),
            Fade(std::string("Hide") + name, {{0, 1}, {kFade, 0, Ease::InQuad}})};
}

Clips EdgeHighlight() {
    // The blink starts and ends hidden: full by 0.12 s, held to 0.28 s, gone at 0.4 s.
    return {Fade("ShowFade", {{0, 0}, {kFade, 1}}), Fade("HideFade", {{0, 1}, {kFade, 0}}),
            Fade("BlinkFade", {{0, 0}, {0.12f, 1}, {0.28f, 1}, {0.4f, 0}})};
}

Clips Arrows() {
    auto rotate = std::make_shared<AnimationClip>("ArrowRotate");
    rotate->LocalEulerAngles("Spin", {{0, {0, 0, 0}}, {0.2f, {0, 0, 0}}, {1.4f, {0, 0, -180}, Ease::InOutCubic}});
    // The last key is at 1.4 s; the longer length adds a rest of 0.2 s, so that one pass takes as
    // long as the phone's.
    rotate->SetLength(kTurn);
    return {Fade("ShowArrows", {{0, 0}, {0.3f, 1}}), Fade("HideArrows", {{0, 1}, {0.3f, 0}}), rotate};
}

float EdgeDownRotation(int edge) {
    constexpr float rotations[] = {180, -90, 0, 90};
    // For example edge 1, the right one, gives -90: a quarter turn clockwise brings it to the
    // bottom. An index outside 0 to 3 gives no rotation.
    return edge >= 0 && edge < 4 ? rotations[edge] : 0.0f;
}

Clips PhoneTurns() {
    Clips clips;
    // In the edge order of EdgeDownRotation: top, right, bottom, left.
    const char* names[] = {"PhoneRotatePU", "PhoneRotateHR", "PhoneRotatePD", "PhoneRotateHL"};
    for (int edge = 0; edge < 4; ++edge) {
        // Stood on the edge, then turned round on it: seen from the front the figure narrows
        // to its side and widens again mirrored; it ends as it began, so that a stop after
        // any pass leaves it unmirrored.
        auto clip = std::make_shared<AnimationClip>(names[edge]);
        clip->LocalEulerAngles("", {{0, {0, 0, EdgeDownRotation(edge)}}});
        // The mirror is about the screen's vertical, which is the figure's y once it lies on a
        // side edge.
        const Vector3 mirrored = edge == 1 || edge == 3 ? Vector3{1, -1, 1} : Vector3{-1, 1, 1};
        // The mirrored axis runs from 1 to -1 between 0.2 s and 1.4 s and crosses zero at 0.8 s,
        // where the phone is seen edge on.
        clip->LocalScale("", {{0, {1, 1, 1}},
                              {0.2f, {1, 1, 1}},
                              {1.4f, mirrored, Ease::InOutCubic},
                              {1.5f, mirrored},
                              {kTurn, {1, 1, 1}}});
        clips.push_back(clip);
    }
    auto flat = std::make_shared<AnimationClip>("PhoneRotate");
    flat->LocalEulerAngles("", {{0, {0, 0, 0}}, {0.2f, {0, 0, 0}}, {1.4f, {0, 0, 180}, Ease::InOutCubic}});
    // Holds the scale at one, so that an edge turn stopped midway does not leave the flat phone
    // narrowed or mirrored.
    flat->LocalScale("", {{0, {1, 1, 1}}});
    flat->SetLength(kTurn);
    clips.push_back(flat);
    return clips;
}

std::shared_ptr<const AnimationClip> Pulse() {
    auto clip = std::make_shared<AnimationClip>("Pulse");
    clip->LocalScale("", {{0, {1.18f, 1.18f, 1}}, {0.3f, {1, 1, 1}, Ease::OutQuad}});
    return clip;
}

std::shared_ptr<const AnimatorController> StepController(const Palette& palette) {
    // One for each palette, made once.
    static std::map<const Palette*, std::shared_ptr<const AnimatorController>> controllers;
    // Cached by the palette's address, not its colours, so a palette must keep both for as long as
    // its controller is used. A first lookup inserts a null pointer, which is filled through this
    // reference below.
    auto& controller = controllers[&palette];
    if (controller) {
        return controller;
    }
    auto made = std::make_shared<AnimatorController>();
    made->AddParameter("State", AnimatorParameterType::Int);
    const Color colours[] = {palette.RowOutline.WithAlpha(0.25f), palette.Accent, palette.ReadoutLevel};
    const char* names[] = {"NotStarted", "Started", "Finished"};
    for (int i = 0; i < 3; ++i) {
        const int state = made->AddState(names[i], Colour(names[i], colours[i]));
        // The loop index is the value "State" is compared with, so names and colours must stay in
        // the order 0, 1, 2. Starting from any state lets a dot go straight from finished back to
        // not started.
        made->AddAnyStateTransition(
            AnimatorTransition::To(state).When(StepIndicator::StateHash, AnimatorConditionMode::Equals, i));
    }
    controller = made;
    return controller;
}

std::shared_ptr<const AnimatorController> ToggleController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        constexpr Vector3 shrunk{0.5f, 0.5f, 1};
        constexpr Vector3 whole{1, 1, 1};
        auto off = std::make_shared<AnimationClip>("Off");
        off->LocalScale("Box/Checkmark", {{0, whole}, {0.12f, shrunk, Ease::InQuad}});
        auto on = std::make_shared<AnimationClip>("On");
        // OutBack overshoots the full size a little before it settles.
        on->LocalScale("Box/Checkmark", {{0, shrunk}, {0.22f, whole, Ease::OutBack}});
        auto made = std::make_shared<AnimatorController>();
        made->AddParameter("IsOn", AnimatorParameterType::Bool);
        const int offState = made->AddState("Off", off);
        const int onState = made->AddState("On", on);
        const int isOn = Animator::StringToHash("IsOn");
        made->AddTransition(offState, AnimatorTransition::To(onState).When(isOn));
        made->AddTransition(onState, AnimatorTransition::To(offState).When(isOn, AnimatorConditionMode::IfNot));
        return made;
    }();
    return controller;
}

} // namespace App::CalibrationClips
