/*
 * Builds one screen of controls in two stages. Build creates the canvas, puts the component on its
 * root and stores each control in the component's references while stacking them in a column.
 * Start then adds the handlers that link controls to each other, reading those references, so they
 * must be filled before it runs. The list rows are the exception: BuildList wires them as it makes
 * them, and they report back through RowTapped.
 */
#include "app/demo/ControlsDemo.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Toggle.h"

#include <cmath>

namespace App::Demo {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr int kRows = 30;

// Writes 0 as the width delta too, so SetHeight and SetWidth undo each other on one object: use
// this one for children of the column and SetWidth for children of a row.
void SetHeight(Component& c, float height) { RectTransform::Of(c.GetGameObject()).SetSizeDelta({0, height}); }

// Keeps 48 units free at the left, bottom and right and 96 at the top. The layout group stacks the
// children, so the order of the calls in Build sets the order on the screen.
GameObject& Column(GameObject& parent) {
    GameObject& column = parent.AddChild("Column");
    RectTransform::Of(column).Stretch({0, 0}, {1, 1}, {48, 48}, {48, 96});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.Spacing = 28;
    return column;
}

// The row itself has the height of one control, so what is put in it is given just a width.
GameObject& Row(GameObject& column, const char* name) {
    GameObject& row = column.AddChild(name);
    RectTransform::Of(row).SetSizeDelta({0, Theme::Default().ControlHeight});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.Spacing = 32;
    return row;
}

void SetWidth(Component& c, float width) { RectTransform::Of(c.GetGameObject()).SetSizeDelta({width, 0}); }

// Sets the list, listGroup and listCover references, which the lock and cover handlers use later.
// The rows' handlers keep a reference to demo, so it must be the component itself and not a
// temporary.
void BuildList(ControlsDemo& demo, GameObject& column) {
    // The cover lies over the list, not in it, so that it stops drags as well as taps.
    GameObject& area = column.AddChild("List Area");
    RectTransform::Of(area).SetSizeDelta({0, 1100});
    ScrollRect& list = DefaultControls::CreateScrollView(area, "List");
    RectTransform::Of(list.GetGameObject()).Stretch();
    demo.list = &list;
    demo.listGroup = &list.GetGameObject().AddComponent<CanvasGroup>();
    for (int i = 1; i <= kRows; ++i) {
        Button& row = DefaultControls::CreateButton(list.Content->GetGameObject(), "Row " + std::to_string(i),
                                                    "Row " + std::to_string(i));
        SetHeight(row, Theme::Default().ControlHeight);
        // The number is captured by value, so each row reports its own: the third one calls
        // RowTapped(3).
        row.OnClick.Add(&demo, [&demo, i] { demo.RowTapped(i); });
    }
    GameObject& cover = area.AddChild("List Cover");
    RectTransform::Of(cover).Stretch();
    auto& image = cover.AddComponent<UI::Image>();
    image.SetColor(Theme::Default().Text);
    image.CornerRadius = Theme::Default().CornerRadius * 0.5f;
    // Starts in the uncovered state, letting input through and fully transparent, to agree with
    // what ShowCover(false) sets. The fade has zero length, so the cover does not flash when the
    // screen opens.
    image.RaycastTarget = false;
    image.CrossFadeAlpha(0.0f, 0.0f);
    demo.listCover = &image;
}

} // namespace

// The pointer is filled inside the lambda and dereferenced after it, so this relies on
// engine.Build running the lambda before it returns.
ControlsDemo& ControlsDemo::Build(Engine& engine) {
    if (!EventSystem::Of(engine)) {
        engine.AddModule<EventSystem>(engine);
    }
    ControlsDemo* demo = nullptr;
    engine.Build([&] {
        InterfaceCanvas& canvas = DefaultControls::CreateCanvas(engine, "Controls Demo");
        GameObject& root = canvas.GetGameObject();
        root.AddComponent<UI::Image>().SetColor(Theme::Default().Background);
        demo = &root.AddComponent<ControlsDemo>();
        GameObject& column = Column(root);

        auto& title = column.AddChild("Title").AddComponent<RichText>();
        title.SetText("<b>Controls</b> <color=#6B7280>of the interface toolkit</color>");
        title.FontSize = 60;
        title.SetColor(Theme::Default().Text);
        SetHeight(title, 100);

        GameObject& countRow = Row(column, "Count Row");
        demo->countButton = &DefaultControls::CreateButton(countRow, "Count", "Tap me");
        SetWidth(*demo->countButton, 420);
        demo->countText = &DefaultControls::CreateText(countRow, "Count Text", "Taps: 0");
        SetWidth(*demo->countText, 500);

        demo->lockToggle = &DefaultControls::CreateToggle(column, "Lock", "Lock the list");
        SetHeight(*demo->lockToggle, Theme::Default().ControlHeight);
        demo->coverToggle = &DefaultControls::CreateToggle(column, "Cover", "Cover the list");
        SetHeight(*demo->coverToggle, Theme::Default().ControlHeight);

        GameObject& sliderRow = Row(column, "Slider Row");
        demo->slider = &DefaultControls::CreateSlider(sliderRow, "Averaging");
        SetWidth(*demo->slider, 680);
        demo->sliderText = &DefaultControls::CreateText(sliderRow, "Averaging Text", "");
        SetWidth(*demo->sliderText, 240);

        demo->noteField = &DefaultControls::CreateInputField(column, "Note", "Write a note");
        SetHeight(*demo->noteField, Theme::Default().ControlHeight);
        demo->noteText = &DefaultControls::CreateText(column, "Note Text", "Note: (empty)");
        SetHeight(*demo->noteText, 70);

        BuildList(*demo, column);
        demo->statusText = &DefaultControls::CreateText(column, "Status", "Tap a row, or drag the list");
        SetHeight(*demo->statusText, 70);
        demo->statusText->SetColor(Theme::Default().MutedText);

        // The range goes in before the value, so that 0.4 is judged against 0.1 to 3.0. No
        // notification is needed, since Start writes the first text from the slider's value.
        demo->slider->SetMinValue(0.1f);
        demo->slider->SetMaxValue(3.0f);
        demo->slider->SetValueWithoutNotify(0.4f);
    });
    return *demo;
}

// The lock and the cover block the list independently: one makes its canvas group
// non-interactable, the other lays a raycast target over it. The counter is raised before it is
// printed, so the first tap shows "Taps: 1".
void ControlsDemo::Start() {
    countButton->OnClick.Add(this, [this] { countText->SetText("Taps: " + std::to_string(++taps)); });
    lockToggle->OnValueChanged.Add(this, [this](bool locked) { listGroup->Interactable = !locked; });
    coverToggle->OnValueChanged.Add(this, [this](bool covered) { ShowCover(covered); });
    slider->OnValueChanged.Add(this, [this](float value) { ShowSliderValue(value); });
    noteField->OnValueChanged.Add(this, [this](const std::string& note) { noteText->SetText("Note: " + note); });
    // The text was created empty and the slider has not notified anyone yet; this shows the
    // starting value as "0.40s".
    ShowSliderValue(slider->Value());
}

void ControlsDemo::RowTapped(int row) { statusText->SetText("Row " + std::to_string(row) + " tapped"); }

// Splits the rounded hundredths into whole and fraction: 1.05 becomes 105, then "1" and "5",
// padded to "1.05s". It counts on a value that is not negative, which the slider's range gives, as
// a negative remainder would put a sign after the point.
void ControlsDemo::ShowSliderValue(float value) {
    // Hundredths by hand: the web toolchain's library has no floating-point to_chars.
    const long hundredths = std::lround(value * 100.0f);
    const std::string fraction = std::to_string(hundredths % 100);
    sliderText->SetText(std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction + "s");
}

// Input is blocked or released at once, while the alpha takes 0.2 to fade, so the list already
// responds while the cover is still disappearing.
void ControlsDemo::ShowCover(bool covered) {
    listCover->RaycastTarget = covered;
    listCover->CrossFadeAlpha(covered ? 0.35f : 0.0f, 0.2f);
}

} // namespace App::Demo
