#include "platform/backends/native/SdlBackend.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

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
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
};

// Each test on both drawing paths.
class SdlBackendTest : public SdlWindowTest, public ::testing::WithParamInterface<RenderPath> {};

INSTANTIATE_TEST_SUITE_P(Paths, SdlBackendTest, ::testing::Values(RenderPath::Gpu, RenderPath::Software),
                         [](const auto& param) { return param.param == RenderPath::Gpu ? "Gpu" : "Software"; });

// Without a display SDL would fall back to a driver that shows nothing: a window nobody sees.
TEST(SdlNoDisplay, RefusesToOpenAnInvisibleWindow) {
    SDL_ResetHints();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    LogCapture log;
    SdlBackend backend(engine, renderer, SdlOptions{"test", 270, 600, false, RenderPath::Software});
    const bool opened = backend.Open();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (opened && driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy") {
        GTEST_SKIP() << "this machine has a display of another kind: " << driver;
    }
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("there is no display"));
}

TEST_P(SdlBackendTest, DrawsFramesAtTheWindowSizeAndEndsOnQuit) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    AppEvents* events = nullptr;
    engine.Build([&] {
        GameObject& object = engine.CreateObject("Camera");
        object.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x336699));
        events = &object.AddComponent<AppEvents>();
    });
    SdlBackend backend(engine, renderer, SdlOptions{"test", 270, 600, false, GetParam()});
    ASSERT_TRUE(backend.Open());
    EXPECT_EQ(backend.Path(), GetParam());
    EXPECT_EQ(engine.GetScreen().width, 270);
    EXPECT_EQ(engine.GetScreen().height, 600);
    EXPECT_EQ(engine.GetScreen().orientation, ScreenOrientation::Portrait);
    EXPECT_GT(engine.GetScreen().dpi, 0.0f);

    EXPECT_TRUE(backend.RunFrame());
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_EQ(backend.FrameCanvas() != nullptr, GetParam() == RenderPath::Software);
    const Color pixel = backend.ReadFramePixel(10, 10);
    EXPECT_NEAR(pixel.r, 0x33 / 255.0f, 0.01f);
    EXPECT_NEAR(pixel.b, 0x99 / 255.0f, 0.01f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_EQ(events->quits, 1);
}

TEST_F(SdlWindowTest, AutomaticPathDrawsInSoftwareWithoutAnAcceleratedRenderer) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false});
    ASSERT_TRUE(backend.Open());
    EXPECT_EQ(backend.Path(), RenderPath::Software); // the dummy driver has only SDL's software renderer
}

TEST_P(SdlBackendTest, AppAskingToQuitEndsTheLoopAfterItsFrame) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false, GetParam()});
    ASSERT_TRUE(backend.Open());
    engine.Quit();
    EXPECT_EQ(backend.Run(), 0);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_EQ(engine.GetScreen().orientation, ScreenOrientation::Portrait);
}

// The frame's tones and pulses leave the engine with the frame; a desktop says once that it
// cannot vibrate.
TEST_F(SdlWindowTest, PlaysTheFramesFeedbackAfterIt) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false});
    ASSERT_TRUE(backend.Open());
    LogCapture log;
    engine.GetFeedback().PlayTone({});
    engine.GetFeedback().Vibrate(40);
    ASSERT_TRUE(backend.RunFrame());
    EXPECT_TRUE(engine.GetFeedback().Take().empty());
    EXPECT_TRUE(log.Contains("no vibration motor"));
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "", SDL_HINT_OVERRIDE);
}

} // namespace
} // namespace Platform
