/*
 * Fills the settings list with the user's preferences, in the order of the calls in
 * AddPreferenceRows. Most rows come from AddPickerRow, whose two type parameters choose the
 * component that opens the picker and the one that shows the current value. The averaging time has
 * a slider in its row instead, joined to a value text and to the scroll view around the list. All
 * of them start from AddSettingsRow and then rearrange the icon and label it made, which they find
 * by name.
 */
#include "app/screens/PreferenceRows.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/IconButton.h"
#include "app/screens/SettingsScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "services/OpenAppPageButton.h"
#include "ui/CalcTimeSlider.h"
#include "ui/CurrentLocalizationName.h"
#include "ui/DisableScrollWhileSliding.h"
#include "ui/FeedbackButton.h"
#include "ui/FeedbackDisplayText.h"
#include "ui/FormatButton.h"
#include "ui/FormatDisplayText.h"
#include "ui/LocalizationButton.h"
#include "ui/MobileSlider.h"
#include "ui/ThemeButton.h"
#include "ui/ThemeDisplayText.h"
#include "ui/UnitDisplayText.h"
#include "ui/UnitSelectButton.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// Labels, values and the slider row's top strip are all laid out from this width, so it has to
// agree with the icon AddSettingsRow places.
constexpr float kIconWidth = 60; // the settings row's icon column
constexpr float kValueSize = 14;
constexpr float kSliderRowHeight = 96;
// Shortest and longest averaging time, in seconds, and the step between them. A tenth of a
// second (ten samples at 100 Hz) is the least that calms a hand-held phone's noise; beyond two
// seconds the bubble trails the tilt so far that setting up a surface becomes guesswork.
constexpr float kShortestCalcTime = 0.1f;
constexpr float kLongestCalcTime = 2.0f;
constexpr float kCalcTimeStep = 0.1f;

// Creates an empty one-line text for a value; a component added or wired by the caller supplies
// the words. A long value may shrink to 12 sp instead of wrapping.
Text& AddValueText(GameObject& parent, const char* name, float size) {
    Text& value = DefaultControls::CreateText(parent, name, "");
    value.FontSize = size;
    PaintColor(value, &Palette::Accent);
    value.RaycastTarget = false;
    value.Wrap = false;
    value.MinFontSize = 12;
    return value;
}

// A row that shows its value beneath its label and opens a picker.
template <typename OpenButton, typename ValueDisplay>
void AddPickerRow(GameObject& list, const char* name, LocalizedString label, UI::Image::Artwork icon) {
    GameObject& row = AddSettingsRow(list, name, std::move(label), std::move(icon));
    MakeRowButton(row);
    row.AddComponent<OpenButton>();
    // The label takes the upper 52 % of the row and the value the lower 48 %. The row must have a
    // child named "Label", as the result of Find is used directly.
    RectTransform::Of(*row.Find("Label")).Stretch({0, 0.48f}, {1, 1}, {kIconWidth, 0}, {EdgeInset, 4});
    Text& value = AddValueText(row, "Value", kValueSize);
    RectTransform::Of(value.GetGameObject()).Stretch({0, 0}, {1, 0.48f}, {kIconWidth, 6}, {EdgeInset, 0});
    value.GetGameObject().AddComponent<ValueDisplay>();
}

// Walks up from the object, itself included, and returns the nearest ScrollRect, or null when
// there is none. The object must already hang in its scroll view when this is called.
ScrollRect* EnclosingScroll(GameObject& object) {
    for (GameObject* o = &object; o; o = o->Parent()) {
        if (auto* scroll = o->GetComponent<ScrollRect>()) {
            return scroll;
        }
    }
    return nullptr;
}

// Lays the row out in two bands: icon, label and value in the top 60 dp, the slider near the
// bottom. It is the only row here that isn't a button, so a touch on it opens nothing.
void AddCalcTimeRow(GameObject& list) {
    GameObject& row = AddSettingsRow(list, "CalcTime", {"Menu", "AveragingTime"}, Icons::Timer);
    RectTransform::Of(row).SetSizeDelta({0, kSliderRowHeight});
    RectTransform::Of(*row.Find("Icon")).Place({0, 1}, {kIconWidth, kIconWidth}, {0, 0});
    RectTransform::Of(*row.Find("Label")).Stretch({0, 1}, {1, 1}, {kIconWidth, -kIconWidth}, {EdgeInset + 80, 0});

    Text& value = AddValueText(row, "Value", 18);
    value.HorizontalAlign = HorizontalAlignment::Right;
    // Fills the 80 dp that the label's right inset keeps clear: from 96 to 16 dp left of the row's
    // right edge.
    RectTransform::Of(value.GetGameObject()).Stretch({1, 1}, {1, 1}, {-EdgeInset - 80, -kIconWidth}, {EdgeInset, 0});
    GameObject& track = row.AddChild("calcTimeSlider");
    // From 2 to 50 dp above the row's bottom, which makes the touch area 48 dp tall, much taller
    // than the visible track needs.
    RectTransform::Of(track).Stretch({0, 0}, {1, 0}, {EdgeInset, 2}, {EdgeInset, -50});
    // Invisible, but it gives the pointer a surface to hit over the whole track.
    track.AddComponent<UI::Image>().SetColor({0, 0, 0, 0});
    auto& slider = track.AddComponent<MobileSlider>();
    DefaultControls::AddSliderParts(slider, DpTheme());
    Paint(slider, [&slider](const Palette& p) {
        // Restyle takes a whole theme, so the sizes come from DpTheme again and only the three
        // colours are replaced.
        Theme theme = DpTheme();
        theme.Accent = p.Accent;
        theme.Track = p.ControlOutline;
        theme.Surface = p.Readout;
        DefaultControls::Restyle(slider, theme);
    });
    slider.SetMinValue(kShortestCalcTime);
    slider.SetMaxValue(kLongestCalcTime);

    auto& calcTime = row.AddComponent<CalcTimeSlider>();
    calcTime.valueText = &value;
    calcTime.slider = &slider;
    calcTime.effectScale = 1.5f; // twice the size would cover the label on a narrow phone
    calcTime.step = kCalcTimeStep;
    auto& still = row.AddComponent<DisableScrollWhileSliding>();
    still.mobileSlider = &slider;
    // A drag that sets the time would otherwise compete with the list's own scrolling; this names
    // the scroll view to hold still.
    still.scrollRect = EnclosingScroll(list);
}

void AddRateRow(GameObject& list) {
    GameObject& row = AddSettingsRow(list, "rateButton", {"Menu", "RateApp"}, Icons::Star);
    MakeRowButton(row);
    row.AddComponent<Tovan::AppReview::UI::OpenAppPageButton>();
}

} // namespace

void AddPreferenceRows(GameObject& list) {
    AddPickerRow<UnitSelectButton, UnitDisplayText>(list, "unitButton", {"Menu", "Unit"}, Icons::Unit);
    AddPickerRow<FormatButton, FormatDisplayText>(list, "formatButton", {"Menu", "Precision"}, Icons::Precision);
    AddPickerRow<LocalizationButton, CurrentLocalizationName>(list, "languageButton", {"Menu", "Language"},
                                                              Icons::Language);
    AddCalcTimeRow(list);
    AddPickerRow<FeedbackButton, FeedbackDisplayText>(list, "feedbackRow", {"Menu", "LevelFeedback"}, Icons::Sound);
    AddPickerRow<ThemeButton, ThemeDisplayText>(list, "themeRow", {"Menu", "Theme"}, Icons::Theme);
    AddRateRow(list);
}

} // namespace App
