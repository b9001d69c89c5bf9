#include "app/level/LevelInterface.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/level/CalibrationBar.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "display/SwitchLayoutButton.h"
#include "display/UprightTurn.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/HeldMarkLayout.h"
#include "ui/HoldButton.h"
#include "ui/MenuController.h"
#include "ui/SafeArea.h"
#include "ui/UIScreen.h"
#include "ui/UnitDisplayPanel.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// dp of the held mark, a pill that grows with its word.
constexpr float HeldMarkMinWidth = 64;
constexpr float HeldMarkHeight = 26;

// The mark that shows while the reading is held: a pill in the middle of the bar, which it
// shares with the unit's sign. Returns its word.
Text& AddHeldMark(GameObject& topBar) {
    GameObject& mark = topBar.AddChild("HeldMark");
    RectTransform::Of(mark).Place({0.5f, 0.5f}, {HeldMarkMinWidth, HeldMarkHeight});
    auto& face = mark.AddComponent<UI::Image>();
    Paint(face, [&face](const Palette& p) {
        face.SetColor(p.Accent.WithAlpha(0.16f));
        face.OutlineColor = p.Accent;
    });
    face.CornerRadius = HeldMarkHeight / 2;
    face.OutlineWidth = 1;
    face.RaycastTarget = false;
    Text& label = AddLocalizedLabel(mark, "Label", {"Level", "Held"}, 14, &Palette::Accent);
    RectTransform::Of(label.GetGameObject()).Stretch();
    label.HorizontalAlign = HorizontalAlignment::Center;
    label.Weight = FontWeight::Bold;
    label.Wrap = false; // the pill takes the word's width
    return label;
}

// Returns the held mark, which the hold button shows and hides.
GameObject& AddTopBar(GameObject& safe, UIScreen& settings) {
    GameObject& bar = safe.AddChild("TopBar");
    RectTransform::Of(bar).Stretch({0, 1}, {1, 1}, {0, -TopBarHeight}, {0, 0});
    Button& menu = AddIconButton(bar, "menuButton", {0, 0.5f}, {EdgeInset, 0}, Icons::Settings);
    menu.OnClick.Add(&menu, [&settings] { settings.Open(); });
    AddIconButton(bar, "layoutButton", {1, 0.5f}, {-EdgeInset, 0}, Icons::Layout)
        .GetGameObject()
        .AddComponent<SwitchLayoutButton>();
    // The readouts' unit when it is not degrees, whose sign they carry themselves.
    GameObject& unit = bar.AddChild("UnitDisplay");
    const float unitInset = EdgeInset * 2 + IconButtonSize;
    RectTransform::Of(unit).Stretch({0, 0}, {1, 1}, {unitInset, 0}, {unitInset, 0});
    Text& suffix = DefaultControls::CreateText(unit, "Suffix", "");
    RectTransform::Of(suffix.GetGameObject()).Stretch();
    suffix.FontSize = 20; // "mm/m" stood on end fits the bar
    suffix.Weight = FontWeight::Bold;
    suffix.HorizontalAlign = HorizontalAlignment::Center;
    PaintColor(suffix, &Palette::Readout);
    suffix.RaycastTarget = false;
    unit.AddComponent<UnitDisplayPanel>().text = &suffix;
    suffix.GetGameObject().AddComponent<UprightTurn>();
    Text& word = AddHeldMark(bar);
    auto& shared = bar.AddComponent<HeldMarkLayout>();
    shared.mark = word.GetGameObject().Parent();
    shared.markText = &word;
    shared.unit = &unit;
    shared.unitText = &suffix;
    shared.unitInset = unitInset;
    shared.gap = EdgeInset / 2;
    shared.markPadding = HeldMarkHeight / 3;
    shared.minMarkWidth = HeldMarkMinWidth;
    return *shared.mark;
}

void AddHoldButton(GameObject& bar, GameObject& heldMark) {
    Button& button = AddIconButton(bar, "holdButton", {0, 0.5f}, {}, Icons::Hold);
    auto& hold = button.GetGameObject().AddComponent<HoldButton>();
    hold.button = &button;
    hold.face = button.TargetGraphic.Get();
    hold.glyph = button.GetGameObject().Find("Icon")->GetComponent<UI::Image>();
    hold.heldMark = &heldMark;
    Paint(hold, [&hold](const Palette& p) {
        hold.liveFace = p.ControlFace;
        hold.liveGlyph = p.Readout;
        hold.heldFace = p.Accent;
        hold.heldGlyph = p.OnAccent;
        hold.Restyle();
    });
}

// A row for the level's actions, which lines up whatever buttons it is given.
void AddBottomBar(GameObject& safe, GameObject& heldMark) {
    GameObject& bar = safe.AddChild("BottomBar");
    // Insets count inwards: the top edge sits BottomBarHeight above the bottom anchors.
    RectTransform::Of(bar).Stretch({0, 0}, {1, 0}, {0, 0}, {0, -BottomBarHeight});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.Padding = {EdgeInset, EdgeInset, (BottomBarHeight - IconButtonSize) / 2, 0};
    row.Spacing = EdgeInset;
    row.ShrinkSpacing = true;                    // five buttons on a narrow phone
    row.AlongAlignment = CrossAlignment::Center; // under the centred vials
    row.StretchChildren = false;
    AddCalibrationControls(bar);
    AddIconButton(bar, "saveButton", {0, 0.5f}, {}, Icons::Save).OnClick.Add(&bar, [] {
        if (MenuController::Instance) {
            MenuController::Instance->openSavePanel();
        }
    });
    AddIconButton(bar, "clipboardButton", {0, 0.5f}, {}, Icons::Clipboard).OnClick.Add(&bar, [] {
        if (MenuController::Instance) {
            MenuController::Instance->openClipBoard();
        }
    });
    AddHoldButton(bar, heldMark);
}

void AddHint(GameObject& safe, const char* entry) {
    Text& hint = AddLocalizedLabel(safe, "SimulatedSensorHint", {"Level", entry}, 14, &Palette::Hint);
    RectTransform::Of(hint.GetGameObject()).Place({0.5f, 0}, {400, HintHeight}, {0, BottomBarHeight});
    hint.GetGameObject().AddComponent<ContentColumn>();
    hint.HorizontalAlign = HorizontalAlignment::Center;
    hint.MinFontSize = 12;
}

// The bar's buttons turn whole, face and icon, since they are round; the texts turn on their own.
void TurnUpright(GameObject& bar) {
    for (int i = 0; i < bar.ChildCount(); ++i) {
        if (GameObject& child = bar.Child(i); child.GetComponent<Button>()) {
            child.AddComponent<UprightTurn>();
        }
    }
}

} // namespace

void AddLevelInterface(Engine& engine, const LevelSceneOptions& options, UIScreen& settings) {
    if (!EventSystem::Of(engine)) {
        engine.AddModule<EventSystem>(engine);
    }
    InterfaceCanvas& canvas = AddAppCanvas(engine, "Interface", 0);
    GameObject& safe = canvas.GetGameObject().AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();

    GameObject& heldMark = AddTopBar(safe, settings);
    AddBottomBar(safe, heldMark);
    // Stood on end, it stays inside the bar where its word is short enough.
    heldMark.AddComponent<UprightTurn>().longestOnEnd = TopBarHeight;
    TurnUpright(*safe.Find("TopBar"));
    TurnUpright(*safe.Find("BottomBar"));
    if (options.simulatedSensor) {
        AddHint(safe, "SimulatedSensor");
    }
}

} // namespace App
