/*
 * Builds the settings screen and the pieces for list screens: a row's face, a row with icon and
 * label, a row made into a button, and a screen with a header over a scrolled column.
 * AddListScreen returns the column's content object as its list; rows are then added to it as
 * children, and its VerticalLayoutGroup stacks them in the order of the calls. A row sets its
 * height and leaves its width to the column.
 */
#include "app/screens/SettingsScreen.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/BarHeights.h"
#include "app/screens/CalibrationRows.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "app/screens/PreferenceRows.h"
#include "app/screens/ScreenFrame.h"
#include "app/screens/SlideAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "ui/ExitButton.h"
#include "ui/SafeArea.h"
#include "ui/ScrollAutoDisable.h"
#include "ui/UIScreen.h"

#ifndef SPIRIT_VERSION
// Used when the build defines no SPIRIT_VERSION; the text appears as it stands in the version
// line.
#define SPIRIT_VERSION "dev"
#endif

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kRowHeight = 60;
constexpr float kRowTextSize = 18;
constexpr float kRowTextMinSize = 14;

} // namespace

UI::Image& AddRowFace(GameObject& object) {
    auto& face = object.AddComponent<UI::Image>();
    // One painter sets fill and outline together, where PaintColor takes a single colour. It holds
    // a reference to the face, so it must not run after the face is gone.
    Paint(face, [&face](const Palette& p) {
        face.SetColor(p.Row);
        face.OutlineColor = p.RowOutline;
    });
    face.CornerRadius = 12;
    face.OutlineWidth = 1;
    return face;
}

GameObject& AddSettingsRow(GameObject& list, const char* name, LocalizedString label, UI::Image::Artwork icon) {
    GameObject& row = list.AddChild(name);
    RectTransform::Of(row).SetSizeDelta({0, kRowHeight});
    AddRowFace(row);
    GameObject& glyph = row.AddChild("Icon");
    RectTransform::Of(glyph).Place({0, 0.5f}, {kRowHeight, kRowHeight}, {0, 0});
    auto& image = glyph.AddComponent<UI::Image>();
    image.RaycastTarget = false;
    PaintColor(image, &Palette::Readout);
    image.Draw = std::move(icon);
    Text& text = AddLocalizedLabel(row, "Label", std::move(label), kRowTextSize, &Palette::Readout);
    text.Wrap = false;
    text.MinFontSize = kRowTextMinSize; // then "…"
    // The icon takes a 60 by 60 square at the left end, so the label starts at 60 and ends
    // EdgeInset short of the right edge.
    RectTransform::Of(text.GetGameObject()).Stretch({0, 0}, {1, 1}, {kRowHeight, 0}, {EdgeInset, 0});
    return row;
}

Button& MakeRowButton(GameObject& row) {
    auto& button = row.AddComponent<Button>();
    // The row must already have its Image, as AddSettingsRow gives it. This takes the row's face,
    // not the icon, which is on a child.
    button.TargetGraphic = row.GetComponent<UI::Image>();
    return button;
}

namespace {

void AddExitRow(GameObject& list) {
    GameObject& row = AddSettingsRow(list, "exitButton", {"Menu", "Exit"}, Icons::Exit);
    MakeRowButton(row);
    row.AddComponent<ExitButton>();
}

// "Version 0.1.0" centred on the row: the name ends just left of the middle, the number starts
// just right of it, whatever the width.
void AddVersionLine(GameObject& list) {
    GameObject& line = list.AddChild("Version");
    RectTransform::Of(line).SetSizeDelta({0, 44});
    // Both halves are 188 wide with their centres moved by 94 + 3 = 97: the name spans -191 to -3
    // from the middle, the number 3 to 191.
    constexpr Vector2 kHalf{188, 24};
    constexpr float kGap = 3;
    Text& name = AddLocalizedLabel(line, "Name", {"Menu", "Version"}, 14, &Palette::Hint);
    RectTransform::Of(name.GetGameObject()).Place({0.5f, 0.5f}, kHalf, {-(kHalf.x / 2 + kGap), 0});
    name.HorizontalAlign = HorizontalAlignment::Right;
    // Not a localized label, since the version needs no translation; size, colour and touch
    // handling are therefore set by hand.
    Text& number = DefaultControls::CreateText(line, "Number", SPIRIT_VERSION);
    RectTransform::Of(number.GetGameObject()).Place({0.5f, 0.5f}, kHalf, {kHalf.x / 2 + kGap, 0});
    number.FontSize = 14;
    PaintColor(number, &Palette::Hint);
    number.RaycastTarget = false;
}

GameObject& AddList(GameObject& safe) {
    ScrollRect& scroll = DefaultControls::CreateScrollView(safe, "List");
    RectTransform::Of(scroll.GetGameObject()).Stretch({0, 0}, {1, 1}, {0, 0}, {0, TopBarHeight});
    scroll.GetGameObject().AddComponent<ContentColumn>().Margin = EdgeInset;
    UI::Image& surface = *scroll.GetGameObject().GetComponent<UI::Image>();
    surface.SetColor(Color{0, 0, 0, 0});
    surface.OutlineWidth = 0;
    scroll.GetGameObject().AddComponent<ScrollAutoDisable>();
    GameObject& content = scroll.Content->GetGameObject();
    auto* column = content.GetComponent<VerticalLayoutGroup>();
    // No side padding, as the ContentColumn on the scroll view already keeps the margin.
    column->Padding = {0, 0, EdgeInset / 2, EdgeInset};
    column->Spacing = 10;
    return content;
}

} // namespace

ListScreen AddListScreen(GameObject& parent, const char* name, const char* closeName, LocalizedString title) {
    const auto [screen, safe] = AddSlidingScreen(parent, name);
    AddScreenHeader(safe, screen, closeName, std::move(title));
    return {screen, safe, AddList(safe)};
}

UIScreen& AddSettingsScreen(GameObject& parent) {
    const ListScreen settings = AddListScreen(parent, "settings", "settingsClose", {"Menu", "Settings"});
    AddPreferenceRows(settings.list);
    AddCalibrationRows(settings.list);
    AddExitRow(settings.list);
    AddVersionLine(settings.list);
    return settings.screen;
}

} // namespace App
