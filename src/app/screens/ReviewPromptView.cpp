#include "app/screens/ReviewPromptView.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/Label.h"
#include "app/screens/SettingsScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/ReviewPrompt.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr int kReviewOrder = 25; // over the popup, under the fading cover
constexpr float kCardWidth = 390;
constexpr float kCardHeight = 252;
constexpr float kInset = 20;
constexpr float kButtonHeight = 54;

Button& AddAnswer(GameObject& card, const char* name, LocalizedString label, float anchorX, Color face, Color text) {
    GameObject& object = card.AddChild(name);
    const float width = (kCardWidth - 3 * kInset) / 2;
    RectTransform::Of(object).Place({anchorX, 0}, {width, kButtonHeight}, {anchorX == 0 ? kInset : -kInset, kInset});
    auto& image = object.AddComponent<UI::Image>();
    image.SetColor(face);
    image.CornerRadius = kButtonHeight / 2;
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &image;
    Text& caption = AddLocalizedLabel(object, "Label", std::move(label), 18.5f, text);
    caption.Weight = FontWeight::Bold;
    caption.HorizontalAlign = HorizontalAlignment::Center;
    RectTransform::Of(caption.GetGameObject()).Stretch();
    return button;
}

} // namespace

void AddReviewPrompt(Engine& engine) {
    GameObject& host = AddAppCanvas(engine, "Review", kReviewOrder).GetGameObject().AddChild("ReviewPrompt");
    RectTransform::Of(host).Stretch();
    auto& prompt = host.AddComponent<ReviewPrompt>();

    GameObject& dialog = host.AddChild("review");
    RectTransform::Of(dialog).Stretch();
    dialog.AddComponent<UI::Image>().SetColor(Color::Hex(0x000000, 0.6f));
    dialog.AddComponent<UIScreen>();
    prompt.dialog = &dialog;

    GameObject& card = dialog.AddChild("Card");
    RectTransform::Of(card).Place({0.5f, 0.5f}, {kCardWidth, kCardHeight});
    AddRowFace(card).CornerRadius = 16;

    GameObject& star = card.AddChild("Star");
    RectTransform::Of(star).Place({0.5f, 1}, {61, 61}, {0, -8});
    auto& glyph = star.AddComponent<UI::Image>();
    glyph.SetColor(Palette::Accent);
    glyph.Draw = Icons::Star;
    glyph.RaycastTarget = false;

    Text& title = AddLocalizedLabel(card, "Title", {"Review", "Title"}, 22, Palette::Readout);
    title.Weight = FontWeight::Bold;
    title.HorizontalAlign = HorizontalAlignment::Center;
    RectTransform::Of(title.GetGameObject()).Stretch({0, 1}, {1, 1}, {kInset, -102}, {kInset, 65});
    Text& message = AddLocalizedLabel(card, "Message", {"Review", "Message"}, 16, Palette::Hint);
    message.HorizontalAlign = HorizontalAlignment::Center;
    RectTransform::Of(message.GetGameObject())
        .Stretch({0, 0}, {1, 1}, {kInset, kButtonHeight + 2 * kInset}, {kInset, 102});

    AddAnswer(card, "reviewLater", {"Review", "Later"}, 0, Palette::ControlFace, Palette::Readout)
        .OnClick.Add(&prompt, [&prompt] { prompt.Later(); });
    AddAnswer(card, "reviewRate", {"Review", "Rate"}, 1, Palette::Accent, Palette::BoardBottom)
        .OnClick.Add(&prompt, [&prompt] { prompt.Rate(); });
    dialog.SetActive(false);
}

} // namespace App
