/*
 * Checks that scene loads are queued and carried out when a frame ends, and how failed or
 * superseded loads report. The fixture registers two tiny scenes and starts with one object to be
 * dropped and one to be kept. Tests look objects up by name to see which scene is present.
 */
#include "platform/assets/AssetSystem.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

class AssetSystemTest : public ::testing::Test {
protected:
    AssetSystemTest() {
        assets.RegisterScene(1, [](Engine& e) { e.CreateObject("Main"); });
        assets.RegisterScene(2, [](Engine& e) { e.CreateObject("Other"); });
        engine.CreateObject("Launcher");
        // The child is marked, yet the test expects its parent to remain as well: keeping covers
        // the whole tree the object belongs to.
        engine.KeepOnSceneLoad(engine.CreateObject("Services").AddChild("Inner"));
    }

    Engine engine;
    AssetSystem& assets = AssetSystem::Of(engine);
};

} // namespace

TEST_F(AssetSystemTest, LoadingASceneReplacesTheLoadedOnesAtTheEndOfTheFrame) {
    const AsyncOperation load = assets.LoadScene(1);
    EXPECT_FALSE(load.IsDone());
    EXPECT_NE(engine.Find("Launcher"), nullptr);
    engine.Tick(0.1f);
    EXPECT_TRUE(load.Succeeded());
    EXPECT_EQ(engine.Find("Launcher"), nullptr);
    EXPECT_NE(engine.Find("Main"), nullptr);
    EXPECT_NE(engine.Find("Services"), nullptr); // kept
}

TEST_F(AssetSystemTest, UnknownKeysAndReplacedLoadsFail) {
    LogCapture log;
    EXPECT_EQ(assets.LoadScene(9).Status(), AsyncStatus::Failed);
    EXPECT_EQ(log.Count("No scene is registered under key 9"), 1);

    const AsyncOperation first = assets.LoadScene(1);
    const AsyncOperation second = assets.LoadScene(2);
    // The second request takes the place of the pending one, which fails at once, before the frame
    // runs; its scene is never built.
    EXPECT_EQ(first.Status(), AsyncStatus::Failed);
    engine.Tick(0.1f);
    EXPECT_TRUE(second.Succeeded());
    EXPECT_EQ(engine.Find("Main"), nullptr);
    EXPECT_NE(engine.Find("Other"), nullptr);
}
