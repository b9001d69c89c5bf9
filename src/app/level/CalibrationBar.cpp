/*
 * Adds two icon buttons to a bar and gives each a component that carries out its action. The
 * functions here just build the objects and hand over icons and message keys. The switch is added
 * first, so it comes before the reference button in the bar's row.
 */
#include "app/level/CalibrationBar.h"

#include "app/art/CalibrationArt.h"
#include "app/art/Palette.h"
#include "app/screens/IconButton.h"
#include "calibration/CalibrationSwitchButton.h"
#include "calibration/ReferenceAngleButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

UI::Image::Artwork SlotArt(int number) {
    // The number is captured by value because the drawing runs after this function has returned.
    return [number](Canvas& c, const Rect& area, const Color& color) { CalibrationArt::Slot(c, area, color, number); };
}

// One button carries both slot icons, the second stretched over the first, and the control
// receives both objects. The second icon ignores raycasts, so taps reach the button beneath.
void AddSwitch(GameObject& bar) {
    Button& button = AddIconButton(bar, "calibrationSwitch", {0, 0.5f}, {0, 0}, SlotArt(1));
    GameObject& object = button.GetGameObject();
    object.AddComponent<CanvasGroup>();
    GameObject& second = object.AddChild("SecondIcon");
    RectTransform::Of(second).Stretch();
    auto& image = second.AddComponent<UI::Image>();
    image.RaycastTarget = false;
    PaintColor(image, &Palette::Accent);
    image.Draw = SlotArt(2);
    auto& control = object.AddComponent<CalibrationSwitchButton>();
    // Relies on AddIconButton naming its glyph child "Icon".
    control.firstCalibrationIcon = object.Find("Icon");
    control.secondCalibrationIcon = &second;
}

void AddReference(GameObject& bar) {
    Button& button = AddIconButton(bar, "referenceButton", {0, 0.5f}, {0, 0}, CalibrationArt::Reference);
    auto& control = button.GetGameObject().AddComponent<ReferenceAngleButton>();
    control.calibratedPopupMessage = {"Calibration", "ReferenceSet"};
    control.resetPopupMessage = {"Calibration", "ReferenceReset"};
}

} // namespace

void AddCalibrationControls(GameObject& bar) {
    AddSwitch(bar);
    AddReference(bar);
}

} // namespace App
