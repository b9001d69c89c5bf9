/*
 * Adds two button rows to a settings list. The first carries the component that opens the
 * calibration; the second also holds a toggle at its right end, which the row's own component is
 * given, so that row and toggle serve one setting. The toggle takes its colours from the palette
 * and its check mark's motion from a shared animator controller.
 */
#include "app/screens/CalibrationRows.h"

#include "app/art/CalibrationArt.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/CalibrationClips.h"
#include "app/screens/IconButton.h"
#include "app/screens/SettingsScreen.h"
#include "calibration/CalibrationButton.h"
#include "calibration/SecondaryCalibrationEnableButton.h"
#include "calibration/SecondaryCalibrationToggle.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "ui/ToggleAnimation.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kToggleSize = 48;
constexpr float kToggleBox = 32;

} // namespace

void AddCalibrationRows(GameObject& list) {
    GameObject& calibrate =
        AddSettingsRow(list, "calibrationButton", {"Calibration", "Row"}, CalibrationArt::Calibrate);
    MakeRowButton(calibrate);
    calibrate.AddComponent<CalibrationButton>();

    GameObject& second = AddSettingsRow(
        list, "secondCalibrationRow", {"Calibration", "SecondRow"},
        [](Canvas& c, const Rect& area, const Color& color) { CalibrationArt::Slot(c, area, color, 2); });
    MakeRowButton(second);
    // The label leaves room for the toggle at the row's right end.
    if (GameObject* label = second.Find("Label")) {
        // The toggle ends half an EdgeInset from the row's end, so the label stops another half
        // short of it.
        RectTransform::Of(*label).Stretch({0, 0}, {1, 1}, {60, 0}, {EdgeInset + kToggleSize, 0});
    }
    // No caption of its own, as the row's label already names the setting.
    Toggle& toggle = DefaultControls::CreateToggle(second, "secondCalibrationToggle", "", DpTheme());
    Paint(toggle, [&toggle](const Palette& p) {
        // Starting from DpTheme keeps the dp sizes on each repaint; only the four colours below
        // come from the palette.
        Theme look = DpTheme();
        look.Surface = p.ControlFace;
        look.Border = p.Hint; // the unchecked box must show on the row
        look.Accent = p.Accent;
        look.OnAccent = p.OnAccent;
        DefaultControls::Restyle(toggle, look);
    });
    RectTransform::Of(toggle.GetGameObject()).Place({1, 0.5f}, {kToggleSize, kToggleSize}, {-EdgeInset / 2, 0});
    if (GameObject* box = toggle.GetGameObject().Find("Box")) {
        RectTransform::Of(*box).Place({0.5f, 0.5f}, {kToggleBox, kToggleBox});
    }
    toggle.GetGameObject().AddComponent<SecondaryCalibrationToggle>();
    // The controller's clips look for "Box/Checkmark" below the animated object, so the Animator
    // has to sit on the toggle itself.
    toggle.GetGameObject().AddComponent<Animator>().controller = CalibrationClips::ToggleController();
    toggle.GetGameObject().AddComponent<ToggleAnimation>();
    second.AddComponent<SecondaryCalibrationEnableButton>().toggle = &toggle;
}

} // namespace App
