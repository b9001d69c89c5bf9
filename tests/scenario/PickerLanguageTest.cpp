/*
 * Drives the settings by taps and then reads the picker's lists and the labels straight from the
 * scene objects. The first test opens the unit picker, leaves a highlight unconfirmed and changes
 * the language; the second sets the unit through LevelManager and watches the suffix beside the
 * level. Both check right after the change without running a frame, so the texts must be updated
 * within the call itself.
 */
#include "LevelApp.h"

#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelManager.h"
#include "ui/SelectOptionListPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

// The pickers and the settings' labels in the whole app, in this process, where the lists and
// labels can be read.
namespace {

// A missing row, child or text component gives "(none)", so a comparison fails with a readable
// value instead of a crash.
std::string TextOf(const LevelApp& app, std::string_view row, std::string_view child) {
    GameObject* object = app.engine.Find(row);
    GameObject* label = object ? object->Find(child) : nullptr;
    const auto* text = label ? label->GetComponent<UI::TextBase>() : nullptr;
    return text ? text->GetText() : "(none)";
}

// Throws rather than returning null, since the callers use the list at once.
SelectOptionListPanel& UnitList(const LevelApp& app) {
    GameObject* picker = app.engine.Find("unit");
    if (!picker || !picker->GetComponent<SelectOptionListPanel>()) {
        throw std::runtime_error("no unit picker");
    }
    return *picker->GetComponent<SelectOptionListPanel>();
}

} // namespace

TEST(Pickers, ALanguageChangeRebuildsTheUnitListAndTheLabels) {
    LevelApp app;
    app.Start();
    app.Tap("menuButton");
    app.Run(0.6);
    app.Tap("unitButton");
    app.Run(0.6);
    SelectOptionListPanel& units = UnitList(app);
    EXPECT_EQ(units.Options(),
              (std::vector<std::string>{"Degrees", "Percent", "Millimetres per metre", "Inches per foot"}));
    // Options count from 0, so this is the third, millimetres per metre.
    app.Tap("option.2"); // a highlight, not confirmed
    EXPECT_EQ(units.Selected(), "Millimetres per metre");
    EXPECT_EQ(units.Confirmed(), "Degrees");

    auto* service = app.engine.GetModule<LocalizationService>();
    ASSERT_NE(service, nullptr);
    // The list is rebuilt in Polish, so the old highlight's English text matches no option any
    // more.
    service->SetSelectedLocale(*service->FindLocale("pl"));
    EXPECT_EQ(units.Options(), (std::vector<std::string>{"Stopnie", "Procenty", "Milimetry na metr", "Cale na stopę"}));
    EXPECT_EQ(units.Selected(), "Stopnie") << "the unit in force is highlighted again";
    EXPECT_EQ(units.Confirmed(), "Stopnie");
    EXPECT_EQ(TextOf(app, "unitButton", "Value"), "Stopnie");
    EXPECT_EQ(TextOf(app, "unitButton", "Label"), "Jednostka");
    EXPECT_EQ(TextOf(app, "languageButton", "Value"), "Polski");
    // Neither the unconfirmed highlight nor the new language may change the unit in force.
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::Degree);
}

TEST(Pickers, TheLevelShowsTheUnitSuffixExceptForDegrees) {
    LevelApp app;
    app.Start();
    GameObject* suffix = app.engine.Find("UnitDisplay");
    ASSERT_NE(suffix, nullptr);
    EXPECT_FALSE(suffix->ActiveSelf());
    // Starts from degrees with the suffix hidden, then goes from one visible unit to another, so
    // the text must change while the suffix stays active.
    for (const auto& [unit, shown] : {std::pair{SlopeUnit::Percent, "%"}, std::pair{SlopeUnit::InchPerFeet, "in/ft"}}) {
        LevelManager::SetSlopeUnit(unit);
        EXPECT_TRUE(suffix->ActiveSelf());
        EXPECT_EQ(TextOf(app, "UnitDisplay", "Suffix"), shown);
    }
    LevelManager::SetSlopeUnit(SlopeUnit::Degree);
    EXPECT_FALSE(suffix->ActiveSelf());
}
