/*
 * Checks the safe area that the menu layout gets from the platform's rectangle, the screen density
 * and a top banner. The manager computes it on the first tick and again when a screen value
 * changes, telling its subscribers each time; showing or hiding the banner takes effect without a
 * tick. Rectangles are x, y, width and height with y growing upwards, so YMax is the top edge.
 */
#include "ui/SafeAreaManager.h"

#include "ads/BannerPlacement.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace Platform;
using Kalvimo::Scripts::UI::SafeAreaManager;

namespace {

class SafeAreaTest : public ::testing::Test {
protected:
    void Start(const Rect& platformSafeArea, float dpi = 480.0f) {
        Screen& screen = engine.GetScreen();
        screen.width = 1080;
        screen.height = 2400;
        screen.dpi = dpi;
        screen.safeArea = platformSafeArea;
        engine.Build([&] {
            manager = &engine.CreateObject("safe area").AddComponent<SafeAreaManager>();
            // The address of the counter serves as the subscriber's key, and the callback adds one
            // for each recomputation.
            manager->OnSafeAreaUpdate.Add(&updates, [this] { ++updates; });
        });
        engine.Tick(1.0f / 60);
    }
    Engine engine;
    SafeAreaManager* manager = nullptr;
    int updates = 0;
};

} // namespace

TEST_F(SafeAreaTest, TopInsetGetsTheAllowance) {
    struct Case {
        Rect platform;
        float dpi;
        float expectedTop;
    };
    const Case cases[] = {
        {{0, 0, 1080, 2300}, 480, 2300 + 75}, // notch: 25 dp at 480 dpi
        {{0, 0, 1080, 2400}, 480, 2400},      // no top inset: nothing added
        {{0, 0, 1080, 2300}, 0, 2300},        // unknown density: no allowance
    };
    for (const Case& c : cases) {
        Engine fresh;
        fresh.GetScreen().safeArea = c.platform;
        fresh.GetScreen().dpi = c.dpi;
        SafeAreaManager& m = fresh.CreateObject("m").AddComponent<SafeAreaManager>();
        fresh.Tick(0.01f);
        EXPECT_FLOAT_EQ(m.SafeArea.YMax(), c.expectedTop) << c.dpi;
        EXPECT_FLOAT_EQ(m.SafeArea.YMin(), 0);
    }
}

TEST_F(SafeAreaTest, RecomputesOnceForEachChange) {
    Start({0, 0, 1080, 2300});
    EXPECT_EQ(updates, 1);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(updates, 1); // nothing changed

    Screen& screen = engine.GetScreen();
    // Size, orientation and safe area all change before the next tick, and together they count as
    // a single update.
    screen.width = 2400;
    screen.height = 1080;
    screen.orientation = ScreenOrientation::LandscapeLeft;
    screen.safeArea = {100, 0, 2200, 1080};
    engine.Tick(1.0f / 60);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(manager->SafeArea.YMax(), 1080); // no top inset in landscape
    engine.Tick(1.0f / 60);
    EXPECT_EQ(updates, 2);
}

TEST_F(SafeAreaTest, ShownBannerLowersTheTopInsteadOfTheAllowance) {
    Tovan::Ads::BannerPlacement* banner = nullptr;
    engine.GetScreen().safeArea = {0, 0, 1080, 2300};
    engine.GetScreen().dpi = 480;
    // Start is not used here because the banner has to be assigned while the scene is built.
    engine.Build([&] {
        banner = &engine.CreateObject("banner").AddComponent<Tovan::Ads::BannerPlacement>();
        manager = &engine.CreateObject("safe area").AddComponent<SafeAreaManager>();
        manager->topBanner = banner;
    });
    engine.Tick(0.01f);
    EXPECT_FLOAT_EQ(manager->SafeArea.YMax(), 2375);
    banner->Show(150);
    // The banner's 150 pixels come off the platform's top edge: 2300 - 150 = 2150. Taking them off
    // the edge with the allowance would give 2375 - 150 = 2225.
    EXPECT_FLOAT_EQ(manager->SafeArea.YMax(), 2150);
    banner->Hide();
    EXPECT_FLOAT_EQ(manager->SafeArea.YMax(), 2375);
}
