/*
 * Builds the calibration screen's object tree and wires its parts to one CalibrationTutorial: step
 * dots, instruction, figure, correction values and the measuring button. The helpers create each
 * part, hand its component to the tutorial and return the object, which CalibrationLayout then
 * sizes and places. Input goes the other way: the header's buttons close the screen or reset the
 * tutorial, and the measuring button moves it on. The parts are linked by plain pointers and by
 * references captured in callbacks, so they have to live as long as each other.
 */
#include "app/screens/CalibrationScreen.h"

#include "app/art/CalibrationArt.h"
#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/BarHeights.h"
#include "app/screens/CalibrationClips.h"
#include "app/screens/CalibrationLayout.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "calibration/CalibrationTutorial.h"
#include "calibration/InstructionDisplayer.h"
#include "calibration/StepIndicator.h"
#include "calibration/StepIndicatorPanel.h"
#include "calibration/TextSetter.h"
#include "calibration/TutorialAnimationsControler.h"
#include "calibration/TutorialButton.h"
#include "calibration/UIScreenCalibration.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Theme.h"
#include "ui/SafeArea.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// The largest side of the figure; the layout shrinks it where room is short.
constexpr float kFigure = 260;
constexpr float kPhoneShare = 0.84f; // of the figure's height; the phone is half as wide
constexpr float kEdge = 6;           // thickness of an edge highlight
constexpr float kMeasureWidth = 300;
constexpr float kMeasureHeight = 56;

// Clips are found by name when played, so the names made in CalibrationClips have to match those
// the owning component asks for.
Animation& AddAnimation(GameObject& object, const CalibrationClips::Clips& clips) {
    auto& animation = object.AddComponent<Animation>();
    for (const auto& clip : clips) {
        animation.AddClip(clip);
    }
    return animation;
}

CanvasGroup& AddGroup(GameObject& object, float alpha) {
    auto& group = object.AddComponent<CanvasGroup>();
    group.Alpha = alpha;
    // The same threshold as in the fade clips, so that an object which starts hidden catches no
    // pointer before its first clip has played.
    group.BlocksRaycasts = alpha > 0.5f;
    return group;
}

void AddHeader(GameObject& safe, UIScreen& screen, CalibrationTutorial& tutorial) {
    GameObject& header = safe.AddChild("Header");
    // Both anchors lie on the top edge, and a negative inset pushes an edge outwards, so this is a
    // band TopBarHeight tall hanging from the top.
    RectTransform::Of(header).Stretch({0, 1}, {1, 1}, {0, -TopBarHeight}, {0, 0});
    Button& back = AddIconButton(header, "calibrationClose", {0, 0.5f}, {EdgeInset, 0}, Icons::Back);
    back.OnClick.Add(&back, [&screen] { screen.Close(); });
    Button& reset = AddIconButton(header, "calibrationReset", {1, 0.5f}, {-EdgeInset, 0}, CalibrationArt::Reset);
    reset.OnClick.Add(&reset, [&tutorial] { tutorial.reset(); });
    Text& title = AddLocalizedLabel(header, "Title", {"Calibration", "Title"}, 24, &Palette::Readout);
    title.Weight = FontWeight::Bold;
    title.Wrap = false;
    title.MinFontSize = 17; // then "…"
    // An icon button with an EdgeInset on either side of it. Using the same width at both ends
    // keeps the title clear of both buttons and centres its area in the header.
    const float side = EdgeInset * 2 + IconButtonSize;
    RectTransform::Of(title.GetGameObject()).Stretch({0, 0}, {1, 1}, {side, 0}, {side, 0});
}

GameObject& AddSteps(GameObject& body, CalibrationTutorial& tutorial) {
    GameObject& row = body.AddChild("Steps");
    auto& panel = row.AddComponent<StepIndicatorPanel>();
    constexpr float dot = 14, gap = 40;
    for (int i = 0; i < 4; ++i) {
        GameObject& object = row.AddChild("Step" + std::to_string(i));
        // Centres lie at -60, -20, 20 and 60, so the row spans 134 dp and fits the 170 that
        // AddBody gives it.
        RectTransform::Of(object).Place({0.5f, 0.5f}, {dot, dot}, {(static_cast<float>(i) - 1.5f) * gap, 0});
        auto& image = object.AddComponent<UI::Image>();
        image.CornerRadius = dot / 2;
        image.RaycastTarget = false;
        auto& animator = object.AddComponent<Animator>();
        auto& step = object.AddComponent<StepIndicator>();
        step.animator = &animator;
        // The dot's colours are in the controller's clips, not set on the image, so a palette is
        // applied by swapping the controller.
        Paint(step, [&animator, &step](const Palette& p) {
            animator.controller = CalibrationClips::StepController(p);
            // A new controller starts afresh: enter its default state, then the step's own.
            if (animator.IsActiveAndEnabled()) {
                animator.SetEnabled(false);
                animator.SetEnabled(true);
            }
            step.SetState(step.State());
        });
        // Pushed from left to right, so a dot's index in the panel is its step's number.
        panel.steps.push_back(&step);
    }
    tutorial.stepIndicatorPanel = &panel;
    return row;
}

GameObject& AddInstruction(GameObject& body, CalibrationTutorial& tutorial) {
    Text& text = DefaultControls::CreateText(body, "Instruction", "");
    text.FontSize = 20;
    text.MinFontSize = 14;
    text.HorizontalAlign = HorizontalAlignment::Center;
    PaintColor(text, &Palette::Readout);
    text.RaycastTarget = false;
    GameObject& object = text.GetGameObject();
    AddGroup(object, 1);
    auto& displayer = object.AddComponent<InstructionDisplayer>();
    displayer.text = &text;
    // Gives the clips "ShowInstruction" and "HideInstruction", which fade the group added above.
    displayer.anim = &AddAnimation(object, CalibrationClips::ShowHide("Instruction"));
    const char* entries[] = {"StepFaceUp", "StepTurnFaceUp", "StepStand", "StepTurnEdge", "StepDone"};
    // The loop runs to the displayer's size, so entries needs a name for each of its slots. The
    // last name is for the finished state, which has no dot of its own.
    for (size_t i = 0; i < displayer.localizedStepsText.size(); ++i) {
        displayer.localizedStepsText[i] = {"Calibration", entries[i]};
    }
    tutorial.instructionText = &displayer;
    return object;
}

// The edge highlights hang from the phone, so a turn carries the chosen edge with it.
void AddEdges(GameObject& phone, TutorialAnimationsControler& animations) {
    struct Edge {
        const char* name;
        Vector2 anchorMin, anchorMax, insetMin, insetMax;
    };
    // Ordered top, right, bottom, left like the phone's edge turns, since the index also picks the
    // slot in fadesAnim. Insets of -3 on both sides of an edge make a bar 6 dp thick, half inside
    // and half outside the phone's rectangle; the 7 keeps its ends off the corners.
    const Edge edges[] = {{"EdgeTop", {0, 1}, {1, 1}, {7, -kEdge / 2}, {7, -kEdge / 2}},
                          {"EdgeRight", {1, 0}, {1, 1}, {-kEdge / 2, 7}, {-kEdge / 2, 7}},
                          {"EdgeBottom", {0, 0}, {1, 0}, {7, -kEdge / 2}, {7, -kEdge / 2}},
                          {"EdgeLeft", {0, 0}, {0, 1}, {-kEdge / 2, 7}, {-kEdge / 2, 7}}};
    for (size_t i = 0; i < 4; ++i) {
        GameObject& object = phone.AddChild(edges[i].name);
        RectTransform::Of(object).Stretch(edges[i].anchorMin, edges[i].anchorMax, edges[i].insetMin, edges[i].insetMax);
        auto& image = object.AddComponent<UI::Image>();
        PaintColor(image, &Palette::Accent);
        image.CornerRadius = kEdge / 2;
        image.RaycastTarget = false;
        // Starts hidden; the clips below bring an edge in, take it out or blink it.
        AddGroup(object, 0);
        animations.fadesAnim[i] = &AddAnimation(object, CalibrationClips::EdgeHighlight());
    }
}

GameObject& AddFigure(GameObject& body, CalibrationTutorial& tutorial) {
    GameObject& figure = body.AddChild("Figure");
    auto& animations = figure.AddComponent<TutorialAnimationsControler>();

    GameObject& arrows = figure.AddChild("Arrows");
    RectTransform::Of(arrows).Stretch();
    AddGroup(arrows, 0);
    // "ArrowRotate" turns this child about its own axis, which leaves the parent's rotation free
    // for the tilts in angleArrows. The name is part of the clip's path.
    GameObject& spin = arrows.AddChild("Spin");
    RectTransform::Of(spin).Stretch();
    auto& art = spin.AddComponent<UI::Image>();
    PaintColor(art, &Palette::Accent);
    art.RaycastTarget = false;
    art.Draw = CalibrationArt::TurnArrows;
    animations.arrowAnim = &AddAnimation(arrows, CalibrationClips::Arrows());
    animations.arrows = &arrows;
    // Lying, the arrows circle in the screen's plane; standing, they are tipped back into an
    // ellipse round the upright phone.
    animations.angleArrows = {Vector3{68, 0, 0}, Vector3{68, 0, 0}, Vector3{68, 0, 0}, Vector3{68, 0, 0}, Vector3{}};

    // With the anchors below, the phone takes 0.29 to 0.71 of the figure's width and 0.08 to 0.92
    // of its height: 109.2 by 218.4 dp in a figure of 260.
    GameObject& phone = figure.AddChild("Phone");
    // A share of the figure, so the phone shrinks with it in the wide arrangement.
    RectTransform::Of(phone).Stretch({0.5f - kPhoneShare / 4, 0.5f - kPhoneShare / 2},
                                     {0.5f + kPhoneShare / 4, 0.5f + kPhoneShare / 2});
    auto& phoneArt = phone.AddComponent<UI::Image>();
    PaintColor(phoneArt, &Palette::Readout);
    phoneArt.RaycastTarget = false;
    phoneArt.Draw = CalibrationArt::Phone;
    // These clips turn and scale the object they are on, so they belong to the phone and not to
    // the figure, whose arrows move separately.
    animations.phoneAnim = &AddAnimation(phone, CalibrationClips::PhoneTurns());
    animations.phone = &phone;
    AddEdges(phone, animations);
    tutorial.animations = &animations;
    return figure;
}

GameObject& AddCorrections(GameObject& body, CalibrationTutorial& tutorial) {
    GameObject& row = body.AddChild("Corrections");
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        GameObject& cell = row.AddChild(std::string("Axis") + axes[i]);
        RectTransform::Of(cell).Stretch({static_cast<float>(i) / 3, 0}, {static_cast<float>(i + 1) / 3, 1});
        // The axis letter is a symbol, like a unit suffix, the same in every language.
        Text& name = DefaultControls::CreateText(cell, "Name", axes[i]);
        // In the row's 52 dp the letter starts 28.6 up, just above the value, which takes the
        // lowest 28.
        RectTransform::Of(name.GetGameObject()).Stretch({0, 0.55f}, {1, 1});
        name.FontSize = 14;
        PaintColor(name, &Palette::Hint);
        name.HorizontalAlign = HorizontalAlignment::Center;
        name.RaycastTarget = false;
        Text& value = DefaultControls::CreateText(cell, "Value", "0.0°");
        RectTransform::Of(value.GetGameObject()).Place({0.5f, 0}, {120, 28}, {0, 0});
        value.FontSize = 22;
        value.Weight = FontWeight::Bold;
        PaintColor(value, &Palette::Readout);
        value.HorizontalAlign = HorizontalAlignment::Center;
        value.RaycastTarget = false;
        auto& pulse = value.GetGameObject().AddComponent<Animation>();
        // Set as the default clip, so it can be played without a name, unlike the named clips
        // elsewhere on this screen.
        pulse.defaultClip = CalibrationClips::Pulse();
        auto& setter = value.GetGameObject().AddComponent<TextSetter>();
        setter.text = &value;
        setter.anim = &pulse;
        tutorial.axisText[static_cast<size_t>(i)] = &setter;
    }
    return row;
}

// The measuring display: a caption over a progress bar, in the button's place.
void AddBuffor(GameObject& measure, TutorialButton& button) {
    GameObject& buffor = measure.AddChild("Buffor");
    RectTransform::Of(buffor).Stretch();
    // Lies over the same area as the measuring button and starts hidden like it; each has its own
    // group and its own show and hide clips, so one can replace the other.
    AddGroup(buffor, 0);
    Text& caption = AddLocalizedLabel(buffor, "Caption", {"Calibration", "Measuring"}, 16, &Palette::Readout);
    RectTransform::Of(caption.GetGameObject()).Stretch({0, 0.5f}, {1, 1});
    caption.HorizontalAlign = HorizontalAlignment::Center;
    Slider& progress = DefaultControls::CreateSlider(buffor, "Progress", DpTheme());
    Paint(progress, [&progress](const Palette& p) {
        Theme look = DpTheme();
        look.Accent = p.Accent;
        look.Track = p.Row;
        DefaultControls::Restyle(progress, look);
    });
    // 268 by 16 dp, raised 8 from the bottom, so its top at 24 stays below the caption, which
    // begins halfway up at 28.
    RectTransform::Of(progress.GetGameObject()).Place({0.5f, 0}, {kMeasureWidth - 32, 16}, {0, 8});
    // A slider serves as the progress bar: it takes no input, and its handle is hidden so that
    // only track and fill show.
    progress.SetInteractable(false);
    if (GameObject* handle = progress.GetGameObject().Find("Handle Slide Area")) {
        handle->SetActive(false);
    }
    // Despite its name, label takes the slider; the caption keeps its one localized text.
    button.label = &progress;
    button.bufforAnim = &AddAnimation(buffor, CalibrationClips::ShowHide("Buffor"));
}

GameObject& AddMeasure(GameObject& body, CalibrationTutorial& tutorial) {
    GameObject& measure = body.AddChild("Measure");
    // Sits on the parent of both the button's face and the measuring display, so neither fade
    // touches the object that controls them.
    auto& tutorialButton = measure.AddComponent<TutorialButton>();
    tutorialButton.localizedStart = {"Calibration", "Start"};
    tutorialButton.localizedNext = {"Calibration", "Next"};

    GameObject& face = measure.AddChild("measureButton");
    RectTransform::Of(face).Stretch();
    auto& image = face.AddComponent<UI::Image>();
    PaintColor(image, &Palette::Accent);
    image.CornerRadius = kMeasureHeight / 2;
    // Starts invisible and does not block the pointer, so it cannot be pressed until "ShowButton"
    // has brought it past half opacity.
    AddGroup(face, 0);
    auto& button = face.AddComponent<Button>();
    button.TargetGraphic = &image;
    Text& caption = DefaultControls::CreateText(face, "Caption", "");
    RectTransform::Of(caption.GetGameObject()).Stretch({0, 0}, {1, 1}, {10, 0}, {10, 0});
    caption.FontSize = 20;
    caption.Weight = FontWeight::Bold;
    PaintColor(caption, &Palette::OnAccent);
    caption.HorizontalAlign = HorizontalAlignment::Center;
    caption.RaycastTarget = false;
    // One press does two things in a fixed order: the button handles the press first, then the
    // tutorial takes its next step.
    button.OnClick.Add(&tutorialButton, [&tutorialButton, &tutorial] {
        tutorialButton.buttonPressed();
        tutorial.buttonNext();
    });
    tutorialButton.button = &button;
    tutorialButton.buttonText = &caption;
    tutorialButton.buttonAnim = &AddAnimation(face, CalibrationClips::ShowHide("Button"));
    AddBuffor(measure, tutorialButton);
    tutorial.button = &tutorialButton;
    return measure;
}

void AddBody(GameObject& safe, CalibrationTutorial& tutorial) {
    GameObject& room = safe.AddChild("Room");
    RectTransform::Of(room).Stretch({0, 0}, {1, 1}, {0, 0}, {0, TopBarHeight});
    GameObject& body = room.AddChild("Body");
    // The layout measures its parent, so the room between the header and the lower edge is an
    // object of its own and the body is stretched over it.
    auto& layout = body.AddComponent<CalibrationLayout>();
    // Made ahead of the list because both layout.figure and the third piece point to it. What
    // decides the places on screen is the order of pieces, not the order of creation.
    GameObject& figure = AddFigure(body, tutorial);
    layout.figure = &figure;
    // In a column the other pieces take 226 dp and the gaps 60. With the 128 kept clear below, the
    // figure has its full 260 from a room 674 high, 186 at 600, and stays at its minimum of 96
    // below 510.
    layout.pieces = {
        {&AddSteps(body, tutorial), {170, 24}},
        {&AddInstruction(body, tutorial), {390, 94}},
        {&figure, {kFigure, kFigure}},
        {&AddCorrections(body, tutorial), {366, 52}},
        {&AddMeasure(body, tutorial), {kMeasureWidth, kMeasureHeight}},
    };
}

} // namespace

UIScreen& AddCalibrationScreen(GameObject& parent) {
    GameObject& object = parent.AddChild("calibration");
    RectTransform::Of(object).Stretch();
    // On the screen's root and not in the safe area, so the colour also fills the margins that the
    // safe area leaves free.
    auto& background = object.AddComponent<UI::Image>();
    PaintColor(background, &Palette::ScreenBackground);
    auto& screen = object.AddComponent<UIScreen>();
    auto& tutorial = object.AddComponent<CalibrationTutorial>();
    tutorial.resetAxisPopupMessage = {"Calibration", "ResetDone"};
    auto& veto = object.AddComponent<UIScreenCalibration>();
    // Whether the screen may be left depends on how far the procedure has come, hence the link to
    // the tutorial.
    veto.calibrationTutorial = &tutorial;
    // Before the first measurement and after the last, nothing is lost by leaving.
    veto.allowExitInStates = {0, 4};
    veto.doubleTapToCloseMessage = {"Calibration", "TapTwiceToClose"};

    GameObject& safe = object.AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();
    AddHeader(safe, screen, tutorial);
    AddBody(safe, tutorial);
    // Deactivated once everything is wired, so the screen stays out of sight until it is opened.
    object.SetActive(false);
    return screen;
}

} // namespace App
