/*
 * Makes a round button from two images: a face, which is the button's target graphic, and over it
 * a glyph that the caller's artwork draws. The caller attaches the action to the button it gets
 * back.
 */
#include "app/screens/IconButton.h"

#include "app/art/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace App {

using namespace Platform;

UI::Button& AddIconButton(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                          UI::Image::Artwork icon) {
    GameObject& object = parent.AddChild(name);
    UI::RectTransform::Of(object).Place(anchor, {IconButtonSize, IconButtonSize}, position);
    auto& face = object.AddComponent<UI::Image>();
    Paint(face, [&face](const Palette& p) {
        face.SetColor(p.ControlFace);
        face.OutlineColor = p.ControlOutline;
    });
    face.CornerRadius = IconButtonSize / 2;
    face.OutlineWidth = 1;
    GameObject& glyph = object.AddChild("Icon");
    UI::RectTransform::Of(glyph).Stretch();
    auto& image = glyph.AddComponent<UI::Image>();
    // The glyph covers the whole face, so it must let the pointer through for a press to reach the
    // button.
    image.RaycastTarget = false;
    PaintColor(image, &Palette::Readout);
    image.Draw = std::move(icon);
    auto& button = object.AddComponent<UI::Button>();
    button.TargetGraphic = &face;
    return button;
}

} // namespace App
