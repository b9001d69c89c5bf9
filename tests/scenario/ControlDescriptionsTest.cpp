/*
 * Asks App::DescribeControls for the controls as JSON after each change of screen or language and
 * checks the entries by name. The list is built again at every call, so a test taps, lets the app
 * run, and then asks. Order in the list is itself under test, as the reading order, and a control
 * that is covered is expected to be absent from it.
 */
#include "LevelApp.h"

#include "app/runner/ActionPlayer.h"
#include "app/runner/ControlDescriptions.h"
#include "platform/i18n/LocalizationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The controls as a screen reader gets them: names in the app's language, roles and states,
// the screen's reading order, and nothing that an open screen covers.
namespace {

class ControlDescriptionsTest : public ::testing::Test {
protected:
    void SetUp() override { app.Start(); }

    nlohmann::json Controls() const { return App::DescribeControls(app.engine, player); }
    // Gives JSON null for a name that is not listed, which is what Has tests. Reading a key such
    // as "label" from that null gives null again, so a missing control fails the comparison and
    // does not crash the test.
    nlohmann::json Control(const std::string& name) const {
        for (const auto& control : Controls()) {
            if (control["name"] == name) {
                return control;
            }
        }
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& control : Controls()) {
            names.push_back(control["name"]);
        }
        return names;
    }
    void Open(const char* control) {
        app.Tap(control);
        app.Run(1.0);
    }
    bool Has(const std::string& name) const { return !Control(name).is_null(); }

    // Mutable because the const helpers hand out its engine. It must stay declared before player,
    // which is built from that engine.
    mutable LevelApp app;
    App::ActionPlayer player{app.engine};
};

} // namespace

TEST_F(ControlDescriptionsTest, TheLevelsControlsComeInReadingOrderWithTheirNames) {
    const std::vector<std::string> names = Names();
    // Stops here on a short list, since the lines below index the first two names.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "menuButton") << "top left first";
    EXPECT_EQ(names[1], "layout") << "then the top right";
    EXPECT_EQ(names.back(), "holdButton") << "the bottom bar last, its right end at the end";
    EXPECT_EQ(Control("menuButton")["label"], "Settings");
    EXPECT_EQ(Control("holdButton")["label"], "Hold the reading");
    EXPECT_EQ(Control("menuButton")["role"], "button");
}

TEST_F(ControlDescriptionsTest, AnOpenScreenHidesWhatItCovers) {
    struct Case {
        const char* opened;
        std::vector<std::string> shown;
        std::vector<std::string> covered;
    };
    // The order counts: the second case opens the picker from the settings that the first left
    // open, so settingsClose goes from shown to covered.
    const std::vector<Case> cases{
        {"menuButton", {"settingsClose", "unitButton", "calcTimeSlider"}, {"menuButton", "saveButton", "holdButton"}},
        {"unitButton", {"option.1", "pickerConfirm"}, {"settingsClose", "clipboardButton", "calcTimeSlider"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Open(c.opened);
        for (const std::string& name : c.shown) {
            EXPECT_TRUE(Has(name)) << name;
        }
        for (const std::string& name : c.covered) {
            EXPECT_FALSE(Has(name)) << name;
        }
    }
    EXPECT_EQ(Control("option.1")["label"], "Percent") << "an option says the words it shows";
}

TEST_F(ControlDescriptionsTest, SwitchesAndSlidersSayTheirStateInTheAppsLanguage) {
    Open("menuButton");
    const nlohmann::json toggle = Control("secondCalibrationToggle");
    EXPECT_EQ(toggle["role"], "switch");
    EXPECT_EQ(toggle["checked"], false);
    const nlohmann::json slider = Control("calcTimeSlider");
    EXPECT_EQ(slider["role"], "slider");
    EXPECT_GT(slider["value"].get<float>(), 0.0f);
    EXPECT_LE(slider["value"].get<float>(), slider["max"].get<float>());

    auto& words = *app.engine.GetModule<Platform::LocalizationService>();
    words.SetSelectedLocale(*words.FindLocale("de"));
    app.Run(0.2);
    EXPECT_EQ(Control("settingsClose")["label"], "Einstellungen schließen");
    // Only the start of the label is compared: find gives 0 when the word stands first.
    EXPECT_EQ(Control("unitButton")["label"].get<std::string>().find("Einheit"), 0u) << Control("unitButton");
}
