/*
 * Builds the rating prompt on an interface canvas of its own: a host with the ReviewPrompt
 * component, and under it the dimmed dialog with a star, two texts and two buttons. The buttons
 * call Rate and Later on that component, which also gets a pointer to the dialog. The dialog
 * starts inactive.
 */
#include "app/screens/ReviewPromptView.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/DialogBox.h"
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

// Has to stay between kPopupOrder (20) and kCoverOrder (30) in ScreenStack.cpp.
constexpr int kReviewOrder = 25; // over the popup, under the fading cover
// dp.
constexpr float kDialogWidth = 360;
constexpr float kStar = 56;

} // namespace

void AddReviewPrompt(Engine& engine) {
    GameObject& host = AddAppCanvas(engine, "Review", kReviewOrder).GetGameObject().AddChild("ReviewPrompt");
    RectTransform::Of(host).Stretch();
    auto& prompt = host.AddComponent<ReviewPrompt>();

    // A child apart from the host, so that switching the dialog off below leaves the ReviewPrompt
    // component's own object active.
    GameObject& dialog = host.AddChild("review");
    RectTransform::Of(dialog).Stretch();
    dialog.AddComponent<UI::Image>().SetColor(Color::Hex(0x000000, 0.6f));
    dialog.AddComponent<UIScreen>();
    prompt.dialog = &dialog;

    GameObject& box = AddDialogBox(dialog, kDialogWidth);
    GameObject& top = box.AddChild("StarRow");
    // The row gives the height and the star sits in its middle at a fixed 56 by 56, so it stays
    // square whatever the row's width.
    RectTransform::Of(top).SetSizeDelta({0, kStar});
    GameObject& star = top.AddChild("Star");
    RectTransform::Of(star).Place({0.5f, 0.5f}, {kStar, kStar});
    auto& glyph = star.AddComponent<UI::Image>();
    PaintColor(glyph, &Palette::Accent);
    glyph.Draw = Icons::Star;
    glyph.RaycastTarget = false;

    AddDialogText(box, "Title", {"Review", "Title"}, 21, &Palette::Readout).Weight = FontWeight::Bold;
    AddDialogText(box, "Message", {"Review", "Message"}, 16, &Palette::Hint);
    AddDialogButton(box, "reviewRate", {"Review", "Rate"}, &Palette::Accent, &Palette::OnAccent)
        .OnClick.Add(&prompt, [&prompt] { prompt.Rate(); });
    AddDialogButton(box, "reviewLater", {"Review", "Later"}, &Palette::ControlFace, &Palette::Readout)
        .OnClick.Add(&prompt, [&prompt] { prompt.Later(); });
    dialog.SetActive(false);
}

} // namespace App
