/*
 * Builds a dialog out of a box and the texts and answers put into it. AddDialogBox comes first,
 * and the object it returns is the parent handed to AddDialogText and AddDialogButton; its
 * vertical layout group stacks them in the order of those calls. Nothing here adds up a height:
 * texts and buttons bring their own and the box fits itself around them.
 */
#include "app/screens/DialogBox.h"

#include "app/art/Palette.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/TextHeightFitter.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// dp; text in sp.
constexpr float kInset = 24;
constexpr float kSpacing = 12;
constexpr float kButtonHeight = 48;
constexpr float kButtonText = 17;

} // namespace

GameObject& AddDialogBox(GameObject& parent, float designWidth) {
    GameObject& box = parent.AddChild("Box");
    // The 0 is only a starting height: FitContent takes it from the children plus 24 dp of padding
    // above and below, so a lone button gives 24 + 48 + 24 = 96 dp.
    RectTransform::Of(box).Place({0.5f, 0.5f}, {designWidth, 0});
    auto& face = box.AddComponent<UI::Image>();
    PaintColor(face, &Palette::PopupFace);
    face.CornerRadius = 16;
    auto& column = box.AddComponent<VerticalLayoutGroup>();
    column.Padding = {kInset, kInset, kInset, kInset};
    column.Spacing = kSpacing;
    column.FitContent = true;
    auto& width = box.AddComponent<ContentColumn>();
    width.MaxWidth = designWidth;
    width.Margin = EdgeInset;
    return box;
}

Text& AddDialogText(GameObject& box, const char* name, LocalizedString text, float fontSize, Tone tone) {
    Text& label = AddLocalizedLabel(box, name, std::move(text), fontSize, tone);
    label.HorizontalAlign = HorizontalAlignment::Center;
    label.GetGameObject().AddComponent<TextHeightFitter>().Label = &label;
    return label;
}

Button& AddDialogButton(GameObject& box, const char* name, LocalizedString label, Tone face, Tone text) {
    GameObject& object = box.AddChild(name);
    RectTransform::Of(object).SetSizeDelta({0, kButtonHeight});
    auto& image = object.AddComponent<UI::Image>();
    PaintColor(image, face);
    image.CornerRadius = kButtonHeight / 2;
    Text& caption = AddLocalizedLabel(object, "Label", std::move(label), kButtonText, text);
    RectTransform::Of(caption.GetGameObject()).Stretch({0, 0}, {1, 1}, {kInset / 2, 0}, {kInset / 2, 0});
    caption.HorizontalAlign = HorizontalAlignment::Center;
    caption.Weight = FontWeight::Bold;
    // The caption keeps to one line and may shrink from 17 sp to 12 to fit between its 12 dp side
    // insets.
    caption.Wrap = false;
    caption.MinFontSize = 12;
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &image;
    return button;
}

} // namespace App
