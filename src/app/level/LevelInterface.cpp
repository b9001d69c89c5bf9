#include "app/level/LevelInterface.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/level/CalibrationBar.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "display/SwitchLayoutButton.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/MenuController.h"
#include "ui/SafeArea.h"
#include "ui/UIScreen.h"
#include "ui/UnitDisplayPanel.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

void AddTopBar(GameObject& safe, UIScreen& settings) {
    GameObject& bar = safe.AddChild("TopBar");
    RectTransform::Of(bar).Stretch({0, 1}, {1, 1}, {0, -TopBarHeight}, {0, 0});
    Button& menu = AddIconButton(bar, "menuButton", {0, 0.5f}, {EdgeInset, 0}, Icons::Settings);
    menu.OnClick.Add(&menu, [&settings] { settings.Open(); });
    AddIconButton(bar, "layoutButton", {1, 0.5f}, {-EdgeInset, 0}, Icons::Layout)
        .GetGameObject()
        .AddComponent<SwitchLayoutButton>();
    // The readouts' unit when it is not degrees, whose sign they carry themselves.
    GameObject& unit = bar.AddChild("UnitDisplay");
    RectTransform::Of(unit).Stretch({0, 0}, {1, 1}, {EdgeInset * 2 + IconButtonSize, 0},
                                    {EdgeInset * 2 + IconButtonSize, 0});
    Text& suffix = DefaultControls::CreateText(unit, "Suffix", "");
    RectTransform::Of(suffix.GetGameObject()).Stretch();
    suffix.FontSize = 56;
    suffix.Weight = FontWeight::Bold;
    suffix.HorizontalAlign = HorizontalAlignment::Center;
    suffix.SetColor(Palette::Readout);
    suffix.RaycastTarget = false;
    unit.AddComponent<UnitDisplayPanel>().text = &suffix;
}

// A row for the level's actions, which lines up whatever buttons it is given.
void AddBottomBar(GameObject& safe) {
    GameObject& bar = safe.AddChild("BottomBar");
    // Insets count inwards: the top edge sits BottomBarHeight above the bottom anchors.
    RectTransform::Of(bar).Stretch({0, 0}, {1, 0}, {0, 0}, {0, -BottomBarHeight});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.Padding = {EdgeInset, EdgeInset, (BottomBarHeight - IconButtonSize) / 2, 0};
    row.Spacing = EdgeInset;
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
}

void AddHint(GameObject& safe, const char* entry) {
    Text& hint = AddLocalizedLabel(safe, "SimulatedSensorHint", {"Level", entry}, 34, Palette::Hint);
    RectTransform::Of(hint.GetGameObject()).Place({0.5f, 0}, {980, 140}, {0, BottomBarHeight});
    hint.HorizontalAlign = HorizontalAlignment::Center;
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

    AddTopBar(safe, settings);
    AddBottomBar(safe);
    if (options.simulatedSensor) {
        AddHint(safe, "SimulatedSensor");
    }
}

} // namespace App
