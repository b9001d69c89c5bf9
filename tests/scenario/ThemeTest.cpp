// The theme: chosen in its picker and stored, a damaged stored value read as dark, the device's
// scheme followed live, and a switch at run time that leaves the screen exactly as a start in the
// new theme draws it.
#include "LevelApp.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/LogCapture.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextBase.h"
#include "ui/ThemeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace {

std::unique_ptr<MemorySettingsStore> StoreWith(const std::function<void(SettingsStore&)>& fill) {
    auto store = std::make_unique<MemorySettingsStore>();
    fill(*store);
    return store;
}

std::string RowValue(const LevelApp& app) {
    const auto* text = app.Object("themeRow", "Value").GetComponent<UI::TextBase>();
    return text ? text->GetText() : "(none)";
}

void Choose(LevelApp& app, const char* option) {
    app.Tap("themeRow");
    app.Run(0.6);
    app.Tap(option);
    app.Tap("pickerConfirm");
    app.Run(0.6);
}

TEST(Theme, DarkUntilLightIsChosenInThePickerThenStoredAndShown) {
    LevelApp app;
    app.engine.GetApplication().SystemColorScheme = ColorScheme::Light;
    app.Start();
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Dark);
    app.Tap("menuButton");
    app.Run(0.8);
    EXPECT_EQ(RowValue(app), "Dark");
    Choose(app, "option.1");
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Light);
    EXPECT_EQ(app.engine.Settings().GetInt("Theme", -1), 1);
    EXPECT_EQ(RowValue(app), "Light");
    // The system's scheme is light too: the look stays, the row says what was chosen.
    Choose(app, "option.2");
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Light);
    EXPECT_EQ(app.engine.Settings().GetInt("Theme", -1), 2);
    EXPECT_EQ(RowValue(app), "Follow the system");
}

TEST(Theme, AStoredValueThatIsNoThemeIsDarkSaysSoOnceAndStaysStored) {
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> store;
        std::string line;
    };
    const std::vector<Case> cases{
        {"past the last", [](SettingsStore& s) { s.SetInt("Theme", 3); }, "Theme holds 3, which is no theme"},
        {"below the first", [](SettingsStore& s) { s.SetInt("Theme", -1); }, "Theme holds -1, which is no theme"},
        {"a text", [](SettingsStore& s) { s.SetString("Theme", "light"); }, "Theme holds no number, which is no theme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        LevelApp app({0, 0, -1}, StoreWith(c.store));
        app.engine.GetApplication().SystemColorScheme = ColorScheme::Light;
        app.Start(0.2);
        EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Dark);
        EXPECT_EQ(ThemeManager::Setting(), ThemeSetting::Dark);
        int lines = 0;
        for (const auto& entry : log.Entries()) {
            lines += entry.text.find(c.line) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(app.engine.Settings().HasKey("Theme"));
        EXPECT_EQ(app.engine.Settings().GetString("Theme"), c.what == std::string("a text") ? "light" : "");
    }
}

TEST(Theme, FollowingTheSystemTakesTheDevicesSchemeAndFollowsItLive) {
    LevelApp app({0, 0, -1}, StoreWith([](SettingsStore& s) { s.SetInt("Theme", 2); }));
    app.engine.GetApplication().SystemColorScheme = ColorScheme::Light;
    app.Start(0.2);
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Light);
    app.engine.GetApplication().SystemColorScheme = ColorScheme::Dark;
    app.Step();
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Dark);
    // A chosen theme holds whatever the device says.
    ThemeManager::SetSetting(ThemeSetting::Light);
    app.engine.GetApplication().SystemColorScheme = ColorScheme::Dark;
    app.Step();
    EXPECT_EQ(ThemeManager::Applied(), ColorScheme::Light);
}

// The frame the renderer keeps, as bytes.
std::vector<unsigned char> Pixels(const LevelApp& app) {
    CairoCanvas& canvas = *app.backend.FrameCanvas();
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const size_t bytes =
        static_cast<size_t>(cairo_image_surface_get_stride(canvas.Surface())) * static_cast<size_t>(canvas.Height());
    return {data, data + bytes};
}

// The first place where two frames differ by more than antialiasing does, or "".
std::string FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int stride) {
    if (a.size() != b.size()) {
        return "frames of different sizes";
    }
    for (size_t at = 0; at < a.size(); ++at) {
        if (std::abs(a[at] - b[at]) > 12) {
            const int row = static_cast<int>(at) / stride, column = static_cast<int>(at) % stride / 4;
            return "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ") is " + std::to_string(a[at]) +
                   " but " + std::to_string(b[at]);
        }
    }
    return "";
}

// What a level looks like a second after it started in its stored theme, and a second after a
// switch to light when switchToLight is set: its three vials a little tilted, then laid flat
// (the bubbles in their level colour) in the surface vial with the trend, then the settings. Frames are drawn in part,
// as on a phone, from the first to the last.
struct Look {
    std::vector<unsigned char> level, surface, settings;
    int stride = 0;
};

Look Watch(std::unique_ptr<SettingsStore> store, bool switchToLight) {
    LevelApp app({0.03f, -0.02f, -0.9993f}, std::move(store));
    auto& renderer = app.engine.AddModule<Renderer>(app.engine);
    app.backend.AttachRenderer(renderer, HeadlessBackend::DrawMode::EveryFrame);
    app.SetScreen(720, 1280);
    app.Start(1.0);
    if (switchToLight) {
        ThemeManager::SetSetting(ThemeSetting::Light);
    }
    app.Run(1.0);
    Look look;
    look.stride = cairo_image_surface_get_stride(app.backend.FrameCanvas()->Surface());
    look.level = Pixels(app);
    app.SetPose({0, 0, -1});
    app.Tap("layoutButton");
    app.Run(1.0);
    // A trend begun afresh: what it drew before depends on what an earlier app in this process
    // left behind.
    app.Tap("trendGraph");
    app.Run(0.5);
    look.surface = Pixels(app);
    app.Tap("menuButton");
    app.Run(0.8);
    look.settings = Pixels(app);
    return look;
}

TEST(Theme, ASwitchAtRunTimeLooksExactlyAsAStartInTheTheme) {
    const Look started = Watch(StoreWith([](SettingsStore& s) { s.SetInt("Theme", 1); }), false);
    const Look switched = Watch(StoreWith([](SettingsStore&) {}), true);
    EXPECT_EQ(FirstDifference(switched.level, started.level, started.stride), "") << "the level";
    EXPECT_EQ(FirstDifference(switched.surface, started.surface, started.stride), "") << "the surface vial";
    EXPECT_EQ(FirstDifference(switched.settings, started.settings, started.stride), "") << "the settings";
}

} // namespace
