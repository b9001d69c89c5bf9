/*
 * Checks that the launcher waits for localization before it loads the main scene, and that a
 * failed or absent localization service does not stop the start. A stub scene registered under the
 * main scene's key creates an object named Main, whose presence tells that loading is done. Each
 * test sets up its localization case first, then launches and ticks frames.
 */
#include "services/AppLauncher.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/i18n/LocalizationService.h"
#include "services/DontDestroyOnLoad.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Platform;
using Kalvimo::Scripts::Launcher::AppLauncher;

namespace {

class AppLauncherTest : public ::testing::Test {
protected:
    AppLauncherTest() {
        AssetSystem::Of(engine).RegisterScene(AppLauncher::MainSceneKey, [](Engine& e) { e.CreateObject("Main"); });
    }
    void Launch() {
        engine.Build([this] {
            engine.CreateObject("Launcher").AddComponent<AppLauncher>();
            // This object should survive the scene change that removes the launcher, which shows
            // the two are treated differently.
            engine.CreateObject("Services").AddComponent<Tovan::Utilities::DontDestroyOnLoad>();
        });
    }
    // Runs frames until the main scene is there; returns the frame, or nothing after a second.
    std::optional<long> RunUntilMain() {
        for (int i = 0; i < 60; ++i) {
            engine.Tick(1.0f / 60);
            if (engine.Find("Main")) {
                return engine.GetTime().FrameCount();
            }
        }
        // The limit of 60 frames turns a start that hangs into a failed test instead of an endless
        // loop.
        return std::nullopt;
    }

    Engine engine;
};

} // namespace

TEST_F(AppLauncherTest, LoadsTheMainSceneOnlyAfterLocalizationHasInitialised) {
    auto& localization = engine.AddModule<LocalizationService>(engine, AssetFiles::DefaultDirectory() / "locales");
    Launch();
    const AsyncOperation initialization = localization.InitializationOperation();
    long initialisedAt = 0;
    // The launcher has to stay until Main appears. Noting the first frame with initialisation done
    // lets the loop check that Main is not there in that same frame.
    for (int i = 0; i < 60 && !engine.Find("Main"); ++i) {
        EXPECT_NE(engine.Find("Launcher"), nullptr);
        engine.Tick(1.0f / 60);
        if (initialization.IsDone() && initialisedAt == 0) {
            initialisedAt = engine.GetTime().FrameCount();
            EXPECT_EQ(engine.Find("Main"), nullptr) << "loaded in the frame the initialisation ended";
        }
    }
    ASSERT_NE(engine.Find("Main"), nullptr);
    // Still 0 if Main appeared before the initialisation was done, as the loop would have ended
    // without noting a frame.
    EXPECT_GT(initialisedAt, 0);
    EXPECT_TRUE(initialization.Succeeded());
    EXPECT_EQ(engine.Find("Launcher"), nullptr);
    EXPECT_NE(engine.Find("Services"), nullptr);
}

TEST_F(AppLauncherTest, StartsAllTheSameWhenLocalizationFails) {
    engine.AddModule<LocalizationService>(engine, "no-such-directory");
    // The capture has to exist before Launch to catch the message, which is expected exactly once.
    LogCapture log;
    Launch();
    EXPECT_TRUE(RunUntilMain());
    EXPECT_EQ(log.Count("Localization did not initialise; the app starts in the default language"), 1);
}

TEST_F(AppLauncherTest, StartsAllTheSameWithoutALocalizationService) {
    LogCapture log;
    Launch();
    EXPECT_TRUE(RunUntilMain());
    EXPECT_EQ(log.Count("There is no localization service; the app starts without localized texts"), 1);
}
