/*
 * Builds what full screens have in common: an opaque sliding object with a safe-area child, and a
 * header row with a back button and a title. AddSlidingScreen comes first, since AddScreenHeader
 * needs the safe area and the UIScreen it returns; callers then hang their content on the safe
 * area and further buttons on the header.
 */
#include "app/screens/ScreenFrame.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/BarHeights.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "app/screens/SlideAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/SafeArea.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kTitleSize = 24;
constexpr float kTitleMinSize = 17;

} // namespace

SlidingScreen AddSlidingScreen(GameObject& parent, const char* name) {
    GameObject& object = parent.AddChild(name);
    RectTransform::Of(object).Stretch();
    // Opaque and catching the pointer, so nothing behind the screen is touched through it.
    auto& background = object.AddComponent<UI::Image>();
    PaintColor(background, &Palette::ScreenBackground);
    auto& screen = object.AddComponent<UIScreen>();
    object.AddComponent<Animator>().controller = SlideInController();
    // The background is on the parent, so its colour also fills the strips that the safe area
    // keeps content out of.
    GameObject& safe = object.AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();
    object.SetActive(false);
    return {screen, safe};
}

GameObject& AddScreenHeader(GameObject& safe, UIScreen& screen, const char* closeName, LocalizedString title) {
    GameObject& header = safe.AddChild("Header");
    RectTransform::Of(header).Stretch({0, 1}, {1, 1}, {0, -TopBarHeight}, {0, 0});
    Button& back = AddIconButton(header, closeName, {0, 0.5f}, {EdgeInset, 0}, Icons::Back);
    back.OnClick.Add(&back, [&screen] { screen.Close(); });
    Text& label = AddLocalizedLabel(header, "Title", std::move(title), kTitleSize, &Palette::Readout);
    label.Weight = FontWeight::Bold;
    label.Wrap = false;
    label.MinFontSize = kTitleMinSize; // then "…"
    const float left = EdgeInset * 2 + IconButtonSize;
    // Clears the back button on the left but leaves just an EdgeInset on the right. A caller that
    // adds buttons there must stretch this label again, as the clipboard does after finding it by
    // the name "Title".
    RectTransform::Of(label.GetGameObject()).Stretch({0, 0}, {1, 1}, {left, 0}, {EdgeInset, 0});
    return header;
}

} // namespace App
