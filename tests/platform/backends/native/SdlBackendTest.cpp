#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Records the application hooks the window delivers.
class AppEvents : public Component {
public:
    int quits = 0;
    std::vector<bool> focus;

protected:
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

// SDL's dummy video driver gives a real window and software renderer without a display.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
};

TEST_F(SdlBackendTest, DrawsFramesAtTheWindowSizeAndEndsOnQuit) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    AppEvents* events = nullptr;
    engine.Build([&] {
        GameObject& object = engine.CreateObject("Camera");
        object.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x336699));
        events = &object.AddComponent<AppEvents>();
    });
    SdlBackend backend(engine, renderer, SdlOptions{"test", 270, 600, false});
    ASSERT_TRUE(backend.Open());
    EXPECT_EQ(engine.GetScreen().width, 270);
    EXPECT_EQ(engine.GetScreen().height, 600);
    EXPECT_EQ(engine.GetScreen().orientation, ScreenOrientation::Portrait);
    EXPECT_GT(engine.GetScreen().dpi, 0.0f);

    EXPECT_TRUE(backend.RunFrame());
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    ASSERT_NE(backend.FrameCanvas(), nullptr);
    const Color pixel = backend.FrameCanvas()->ReadPixel(10, 10);
    EXPECT_NEAR(pixel.b, 0x99 / 255.0f, 0.01f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_EQ(events->quits, 1);
}

TEST_F(SdlBackendTest, AppAskingToQuitEndsTheLoopAfterItsFrame) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false});
    ASSERT_TRUE(backend.Open());
    engine.Quit();
    EXPECT_EQ(backend.Run(), 0);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_EQ(engine.GetScreen().orientation, ScreenOrientation::Portrait);
}

} // namespace
} // namespace Platform
