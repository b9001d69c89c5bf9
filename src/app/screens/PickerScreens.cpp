/*
 * Builds the picker screens and hands them to the menu controller. Each one is a list screen with
 * a SelectOptionListPanel, a confirm button under the list and an adapter component of the
 * setting's own type, all wired by AddPicker. The list gets MakeEntry as the template for its
 * rows, the adapter gets the list, and a tap on the confirm button goes back to that list. Only
 * the adapter type, the name and the title differ from picker to picker, except that the language
 * adapter needs one more string.
 */
#include "app/screens/PickerScreens.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/BarHeights.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "app/screens/SettingsScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "ui/FeedbackSelectionPanel.h"
#include "ui/FormatSelectionPanel.h"
#include "ui/LocalizationPanel.h"
#include "ui/MenuController.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/SelectOptionPanel.h"
#include "ui/ThemeSelectionPanel.h"
#include "ui/UIScreen.h"
#include "ui/UnitSelectionPanel.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kEntryHeight = 60;
constexpr float kConfirmHeight = 56;
// 56 + 2 * 16 = 88 dp: the button with a margin above and below it, which is the strip the list
// leaves free at the bottom.
constexpr float kConfirmBar = kConfirmHeight + 2 * EdgeInset;

// Turns an empty object into one option row and gives its SelectOptionPanel the parts it works on.
// The check is a child of the ring's object, so one indicator shows or hides both. The name starts
// empty and is reached through nameText.
void MakeEntry(GameObject& entry) {
    RectTransform::Of(entry).SetSizeDelta({0, kEntryHeight});
    UI::Image& face = AddRowFace(entry);

    GameObject& indicator = entry.AddChild("Selected");
    RectTransform::Of(indicator).Stretch();
    auto& ring = indicator.AddComponent<UI::Image>();
    // A clear fill leaves just the outline, so the row's face and name stay visible inside the
    // ring.
    ring.SetColor(Color{0, 0, 0, 0});
    ring.CornerRadius = 12;
    Paint(ring, [&ring](const Palette& p) { ring.OutlineColor = p.Accent; });
    ring.OutlineWidth = 2;
    ring.RaycastTarget = false;
    GameObject& check = indicator.AddChild("Check");
    RectTransform::Of(check).Place({1, 0.5f}, {kEntryHeight, kEntryHeight}, {-EdgeInset / 2, 0});
    auto& glyph = check.AddComponent<UI::Image>();
    PaintColor(glyph, &Palette::Accent);
    glyph.Draw = Icons::Check;
    glyph.RaycastTarget = false;

    Text& name = DefaultControls::CreateText(entry, "Name", "");
    // The right inset equals the check's width, so a long name doesn't run beneath it.
    RectTransform::Of(name.GetGameObject()).Stretch({0, 0}, {1, 1}, {2 * EdgeInset, 0}, {kEntryHeight, 0});
    name.FontSize = 18;
    PaintColor(name, &Palette::Readout);
    name.RaycastTarget = false;

    auto& button = entry.AddComponent<Button>();
    button.TargetGraphic = &face;
    auto& panel = entry.AddComponent<SelectOptionPanel>();
    panel.selectedIndicator = &indicator;
    panel.nameText = &name;
    panel.button = &button;
}

void AddConfirm(GameObject& safe, SelectOptionListPanel& list) {
    GameObject& object = safe.AddChild("pickerConfirm");
    // Both vertical insets count from the parent's bottom edge: the button spans 16 to 72 dp above
    // it, 56 dp in all.
    RectTransform::Of(object).Stretch({0, 0}, {1, 0}, {0, EdgeInset}, {0, -EdgeInset - kConfirmHeight});
    object.AddComponent<ContentColumn>().Margin = EdgeInset; // as wide as the list
    auto& face = object.AddComponent<UI::Image>();
    PaintColor(face, &Palette::Accent);
    face.CornerRadius = kConfirmHeight / 2;
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &face;
    // The handler holds the list by reference, so the list must live as long as the button;
    // AddPicker puts both on the same screen.
    button.OnClick.Add(&button, [&list] { list.ConfirmSelection(); });
    Text& label = AddLocalizedLabel(object, "Label", {"Menu", "Confirm"}, 20, &Palette::OnAccent);
    label.Weight = FontWeight::Bold;
    label.HorizontalAlign = HorizontalAlignment::Center;
    RectTransform::Of(label.GetGameObject()).Stretch();
}

// A picker screen whose list the adapter fills; returns the screen and the adapter.
template <typename Adapter>
std::pair<UIScreen*, Adapter*> AddPicker(GameObject& screens, const char* name, LocalizedString title) {
    const ListScreen parts = AddListScreen(screens, name, "pickerBack", std::move(title));
    // The scroll view is looked for two levels above the list. If that object has no ScrollRect
    // the resizing is skipped, and the list keeps the area AddListScreen gave it.
    if (auto* scroll = parts.list.Parent()->Parent()->GetComponent<ScrollRect>()) {
        RectTransform::Of(scroll->GetGameObject()).Stretch({0, 0}, {1, 1}, {0, kConfirmBar}, {0, TopBarHeight});
    }
    GameObject& object = parts.screen.GetGameObject();
    auto& list = object.AddComponent<SelectOptionListPanel>();
    list.panelTemplate = MakeEntry;
    list.panelsParent = &parts.list;
    AddConfirm(parts.safe, list);
    auto& adapter = object.AddComponent<Adapter>();
    adapter.selectOptionListPanel = &list;
    return {&parts.screen, &adapter};
}

} // namespace

void AddPickerScreens(GameObject& screens, MenuController& menu) {
    menu.unitSelection = AddPicker<UnitSelectionPanel>(screens, "unit", {"Menu", "Unit"}).first;
    menu.formatSelection = AddPicker<FormatSelectionPanel>(screens, "format", {"Menu", "Precision"}).first;
    // The one picker whose adapter is needed here too, to tell it which string names a language.
    auto [language, panel] = AddPicker<LocalizationPanel>(screens, "language", {"Menu", "Language"});
    panel->localeLocalizedName = {"Languages", "LanguageName"};
    menu.localization = language;
    menu.feedbackSelection = AddPicker<FeedbackSelectionPanel>(screens, "feedback", {"Menu", "LevelFeedback"}).first;
    menu.themeSelection = AddPicker<ThemeSelectionPanel>(screens, "theme", {"Menu", "Theme"}).first;
}

} // namespace App
