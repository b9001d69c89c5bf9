/*
 * Assembles ready-made controls from child objects, images, texts and layout components. A
 * control's builder makes a sized child of the given parent, adds a surface or an invisible hit
 * area, then the control component and its inner parts, and hands references to those parts to the
 * control. Toggles, sliders and input fields finish with Restyle, which reads these references and
 * can be called again with another theme. It changes colours but no sizes, which are fixed when
 * the control is built.
 */
#include "platform/ui/DefaultControls.h"

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InputFieldCaret.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Toggle.h"

namespace Platform::UI {

namespace {

GameObject& CreateChild(GameObject& parent, std::string name, Vector2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    RectTransform::Of(object).SetSizeDelta(size);
    return object;
}

// Null, or a graphic that is not an Image, is passed over, so Restyle can hand in whatever the
// control currently holds. The outline's width is left alone.
void ColorSurface(Graphic* graphic, const Theme& theme, Color fill) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        image->SetColor(fill);
        image->OutlineColor = theme.Border;
    }
}

Image& AddSurface(GameObject& object, const Theme& theme, Color fill, float radius) {
    auto& image = object.AddComponent<Image>();
    ColorSurface(&image, theme, fill);
    image.CornerRadius = radius;
    image.OutlineWidth = theme.BorderWidth;
    return image;
}

// Accepts null so that the result of a component lookup can be passed straight in.
void SetColor(Graphic* graphic, Color color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

// Transparent, only to catch the pointer over the whole control.
void AddHitArea(GameObject& object) { object.AddComponent<Image>().SetColor({0, 0, 0, 0}); }

Text& AddText(GameObject& object, const Theme& theme, std::string value) {
    auto& text = object.AddComponent<Text>();
    text.SetText(std::move(value));
    text.SetColor(theme.Text);
    text.FontSize = theme.FontSize;
    return text;
}

void DrawCheckmark(Canvas& canvas, const Rect& area, const Color& color, const Color& tick, float radius) {
    canvas.SetFillColor(color);
    canvas.BeginPath();
    canvas.RoundRect(area.x, area.y, area.width, area.height, radius);
    canvas.Fill();
    // The tick's alpha is multiplied by the fill's, so both fade together: an opaque tick on a
    // fill of alpha 0.5 is drawn at 0.5.
    canvas.SetStrokeColor(tick.WithAlpha(tick.a * color.a));
    canvas.SetLineWidth(area.width * 0.12f);
    canvas.BeginPath();
    canvas.MoveTo(area.x + area.width * 0.24f, area.y + area.height * 0.52f);
    canvas.LineTo(area.x + area.width * 0.43f, area.y + area.height * 0.70f);
    canvas.LineTo(area.x + area.width * 0.77f, area.y + area.height * 0.32f);
    canvas.Stroke();
}

} // namespace

InterfaceCanvas& DefaultControls::CreateCanvas(Engine& engine, std::string name) {
    GameObject& root = engine.CreateObject(std::move(name));
    // Called for its effect on the object, which has its rectangle before the canvas component is
    // added.
    RectTransform::Of(root);
    return root.AddComponent<InterfaceCanvas>();
}

Image& DefaultControls::CreatePanel(GameObject& parent, std::string name, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {800, 600});
    Image& image = AddSurface(object, theme, theme.Surface, theme.CornerRadius);
    // Undoes the outline width that AddSurface has just set; the outline colour stays in place
    // should a screen give the panel a width later.
    image.OutlineWidth = 0.0f;
    return image;
}

Text& DefaultControls::CreateText(GameObject& parent, std::string name, std::string text, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {600, theme.FontSize * 1.5f});
    return AddText(object, theme, std::move(text));
}

Button& DefaultControls::CreateButton(GameObject& parent, std::string name, std::string label, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {480, theme.ControlHeight});
    Image& background = AddSurface(object, theme, theme.Surface, theme.CornerRadius);
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &background;

    GameObject& labelObject = object.AddChild("Label");
    // The label fills the button, so its centred text stays in the middle when a screen resizes
    // the control.
    RectTransform::Of(labelObject).Stretch();
    Text& text = AddText(labelObject, theme, std::move(label));
    text.HorizontalAlign = HorizontalAlignment::Center;
    text.Weight = FontWeight::Medium;
    return button;
}

Toggle& DefaultControls::CreateToggle(GameObject& parent, std::string name, std::string label, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {480, theme.ControlHeight});
    AddHitArea(object);
    auto& toggle = object.AddComponent<Toggle>();

    // With a control height of 100 the box is 55 wide with corners of about 12. At a font size of
    // 20 the label then starts 67 from the left, which leaves a gap of 12.
    const float box = theme.ControlHeight * 0.55f;
    GameObject& boxObject = object.AddChild("Box");
    RectTransform::Of(boxObject).Place({0, 0.5f}, {box, box});
    toggle.TargetGraphic = &AddSurface(boxObject, theme, theme.Surface, box * 0.22f);

    GameObject& mark = boxObject.AddChild("Checkmark");
    RectTransform::Of(mark).Stretch();
    auto& check = mark.AddComponent<Image>();
    // The mark covers the whole box, so it is left out of raycasts to let the pointer reach the
    // box behind it.
    check.RaycastTarget = false;
    toggle.Checkmark = &check;
    // Has to follow the assignments of TargetGraphic and Checkmark, because it reaches both parts
    // through the toggle and copies the corner radius of the box.
    Restyle(toggle, theme);

    GameObject& labelObject = object.AddChild("Label");
    RectTransform::Of(labelObject).Stretch({0, 0}, {1, 1}, {box + theme.FontSize * 0.6f, 0});
    AddText(labelObject, theme, std::move(label));
    return toggle;
}

Slider& DefaultControls::CreateSlider(GameObject& parent, std::string name, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {600, theme.ControlHeight * 0.75f});
    AddHitArea(object);
    auto& slider = object.AddComponent<Slider>();
    AddSliderParts(slider, theme);
    return slider;
}

void DefaultControls::AddSliderParts(Slider& slider, const Theme& theme) {
    // Sizes come from the theme, not from the slider's own rectangle, so an object of another
    // height still gets these parts. A control height of 80 gives a height of 60, a handle radius
    // of 24 and a track 12 thick.
    const float height = theme.ControlHeight * 0.75f;
    const float radius = height * 0.4f;
    const float track = height * 0.2f;
    GameObject& object = slider.GetGameObject();
    GameObject& background = object.AddChild("Background");
    // Both anchors lie on the middle line, so the negative insets alone give the strip its
    // thickness: for a track of 12, 6 above the line and 6 below.
    RectTransform::Of(background).Stretch({0, 0.5f}, {1, 0.5f}, {0, -track * 0.5f}, {0, -track * 0.5f});
    auto& trackImage = background.AddComponent<Image>();
    trackImage.CornerRadius = track;
    trackImage.RaycastTarget = false;

    // Both areas stop a handle's radius short of the ends, so the handle stays on the track; the
    // fill reaches back under the handle to the track's start.
    GameObject& fillArea = object.AddChild("Fill Area");
    RectTransform::Of(fillArea).Stretch({0, 0.5f}, {1, 0.5f}, {radius, -track * 0.5f}, {radius, -track * 0.5f});
    GameObject& fill = fillArea.AddChild("Fill");
    RectTransform& fillRect = RectTransform::Of(fill);
    fillRect.Stretch({0, 0}, {1, 1}, {-radius, 0}, {0, 0});
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.CornerRadius = track;
    fillImage.RaycastTarget = false;
    slider.FillRect = &fillRect;

    GameObject& handleArea = object.AddChild("Handle Slide Area");
    // In a slider 600 wide with a radius of 24 this area runs from 24 to 576, so a handle 48 wide
    // centred on either end just touches the edge of the control.
    RectTransform::Of(handleArea).Stretch({0, 0.5f}, {1, 0.5f}, {radius, 0}, {radius, 0});
    GameObject& handle = handleArea.AddChild("Handle");
    RectTransform& handleRect = RectTransform::Of(handle);
    handleRect.SetSizeDelta({2 * radius, 2 * radius});
    Image& knob = AddSurface(handle, theme, theme.Surface, radius);
    slider.HandleRect = &handleRect;
    slider.TargetGraphic = &knob;
    slider.ShowFocusRing = true;
    // Comes last, since it looks up the track and fill by their child names and the knob through
    // TargetGraphic.
    Restyle(slider, theme);
}

ScrollRect& DefaultControls::CreateScrollView(GameObject& parent, std::string name, const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {800, 900});
    AddSurface(object, theme, theme.Background, theme.CornerRadius * 0.5f);
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.Horizontal = false;

    GameObject& viewport = object.AddChild("Viewport");
    RectTransform& viewRect = RectTransform::Of(viewport);
    viewRect.Stretch();
    viewport.AddComponent<RectMask>();
    // Lets the viewport catch the pointer in the gaps between items and below the last one, where
    // no item would.
    AddHitArea(viewport);

    GameObject& content = viewport.AddChild("Content");
    RectTransform& contentRect = RectTransform::Of(content);
    // Pivot and anchors both sit on the top edge, so the content keeps its top and extends
    // downwards as FitContent changes its height.
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.Stretch({0, 1}, {1, 1});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    const float gap = theme.FontSize * 0.5f;
    column.Padding = {gap, gap, gap, gap};
    column.Spacing = gap;
    column.FitContent = true;

    scroll.Viewport = &viewRect;
    scroll.Content = &contentRect;
    return scroll;
}

InputField& DefaultControls::CreateInputField(GameObject& parent, std::string name, std::string placeholder,
                                              const Theme& theme) {
    GameObject& object = CreateChild(parent, std::move(name), {600, theme.ControlHeight});
    Image& background = AddSurface(object, theme, theme.Surface, theme.CornerRadius);
    auto& field = object.AddComponent<InputField>();
    field.TargetGraphic = &background;
    field.ShowFocusRing = true;
    // Pressing the field leaves its tint as it is. This copies the present value, so a screen that
    // later changes Normal must set Pressed as well.
    field.Colors.Pressed = field.Colors.Normal;

    const float inset = theme.FontSize * 0.6f;
    GameObject& area = object.AddChild("Text Area");
    RectTransform::Of(area).Stretch({0, 0}, {1, 1}, {inset, 0}, {inset, 0});
    // Cuts text that is longer than the field at the inset edge, so it does not run over the
    // border; at a font size of 20 the inset is 12 on each side.
    area.AddComponent<RectMask>();

    // Added before the text object, so the placeholder is painted behind the text and the caret.
    GameObject& hint = area.AddChild("Placeholder");
    RectTransform::Of(hint).Stretch();
    Text& hintText = AddText(hint, theme, std::move(placeholder));
    hintText.Wrap = false;
    field.Placeholder = &hintText;

    GameObject& textObject = area.AddChild("Text");
    RectTransform::Of(textObject).Stretch();
    field.TextComponent = &AddText(textObject, theme, "");
    // Shares the text's object and so its rectangle. Restyle looks for the caret on that object,
    // so it must be there before the call below to get its colour.
    auto& caret = textObject.AddComponent<InputFieldCaret>();
    caret.Field = &field;
    Restyle(field, theme);
    return field;
}

void DefaultControls::Restyle(Toggle& toggle, const Theme& theme) {
    // May be null if the target graphic was removed or is not an Image; the checkmark is then
    // still styled, with square corners.
    auto* box = dynamic_cast<Image*>(toggle.TargetGraphic.Get());
    ColorSurface(box, theme, theme.Surface);
    if (auto* check = dynamic_cast<Image*>(toggle.Checkmark.Get())) {
        check->SetColor(theme.Accent);
        // The tick fills the box, with its corners.
        const float radius = box ? box->CornerRadius : 0.0f;
        // Colour and radius are captured by value, so a later change to the theme or to the box's
        // corners shows only after another Restyle.
        check->Draw = [tick = theme.OnAccent, radius](Canvas& canvas, const Rect& area, const Color& color) {
            DrawCheckmark(canvas, area, color, tick, radius);
        };
    }
}

// Depends on the child names given in AddSliderParts: a track or fill that is not found under its
// name keeps its old colour without any error.
void DefaultControls::Restyle(Slider& slider, const Theme& theme) {
    GameObject& object = slider.GetGameObject();
    if (GameObject* track = object.Find("Background")) {
        SetColor(track->GetComponent<Image>(), theme.Track);
    }
    if (GameObject* fill = object.Find("Fill")) {
        SetColor(fill->GetComponent<Image>(), theme.Accent);
    }
    ColorSurface(slider.TargetGraphic.Get(), theme, theme.Surface);
}

void DefaultControls::Restyle(InputField& field, const Theme& theme) {
    ColorSurface(field.TargetGraphic.Get(), theme, theme.Surface);
    SetColor(field.Placeholder.Get(), theme.MutedText);
    SetColor(field.TextComponent.Get(), theme.Text);
    // The caret is reached through the text's object, so without a text component there is nothing
    // to look it up on.
    if (field.TextComponent) {
        SetColor(field.TextComponent->GetGameObject().GetComponent<InputFieldCaret>(), theme.Accent);
    }
}

} // namespace Platform::UI
