#include "platform/backends/native/SdlBackend.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/FakeFrameClock.h"
#include "platform/backends/native/SoftwareGl.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// An accelerometer sampled at 100 Hz, whose samples arrive whatever the frames do.
class SteadySource final : public AccelerometerSource {
public:
    void Advance(double seconds, std::vector<AccelerationSample>& out) override {
        elapsed += seconds;
        for (; produced < static_cast<long>(elapsed * 100 + 1e-9); ++produced) {
            out.push_back({{0, 0, -1}, 0.01f});
        }
    }

private:
    double elapsed = 0;
    long produced = 0;
};

// Counts the frames the engine ran and the samples they took; each frame's work takes 2 ms.
struct FrameCount {
    long frames = 0;
    long samples = 0;
    long mostSamples = 0; // in one frame
};

class FrameCounter : public Component {
public:
    FrameCount count;
    FakeFrameClock* clock = nullptr;

protected:
    void Update() override {
        clock->now += 0.002;
        const long now = static_cast<long>(GetEngine().GetInput().AccelerationEvents().size());
        ++count.frames;
        count.samples += now;
        count.mostSamples = std::max(count.mostSamples, now);
    }
};

// Gives the camera another colour every frame: every frame shows something new.
class ColourCycle : public Component {
protected:
    void Update() override {
        const float step = static_cast<float>(GetEngine().GetTime().FrameCount() % 2);
        GetGameObject().GetComponent<Camera>()->SetBackgroundColor({step, 0.2f, 0.4f, 1.0f});
    }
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

// Frames at a simulated display (the dummy driver's refresh rate is unknown: 60 Hz), counted over a
// second of the fake clock after the first frame.
struct LoopCount {
    long ticks = 0;
    long presents = 0;
    long samples = 0;
    long mostSamples = 0;
    std::vector<WakeOn> waits;
};

LoopCount CountOneSecond(bool moving) {
    Engine engine;
    auto& renderer = engine.AddModule<Renderer>(engine);
    engine.GetApplication().TargetFrameRate = 180;
    FakeFrameClock clock;
    FrameCounter* counter = nullptr;
    engine.Build([&] {
        GameObject& object = engine.CreateObject("Camera");
        object.AddComponent<Camera>();
        counter = &object.AddComponent<FrameCounter>();
        counter->clock = &clock;
        if (moving) {
            object.AddComponent<ColourCycle>();
        }
    });
    SteadySource source;
    SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false, RenderPath::Software, &clock});
    EXPECT_TRUE(backend.Open());
    backend.SetSource(&source);
    EXPECT_TRUE(backend.RunFrame()); // the first frame draws whole
    const double start = clock.now;
    const long presentsBefore = backend.FramesPresented();
    counter->count = {};
    clock.waits.clear();
    while (clock.now < start + 1.0 && backend.RunFrame()) {
    }
    return {counter->count.frames, backend.FramesPresented() - presentsBefore, counter->count.samples,
            counter->count.mostSamples, clock.waits};
}

TEST_F(SdlWindowTest, PresentsAMovingFrameAtMostAtTheDisplaysRateNotTheTarget) {
    const LoopCount count = CountOneSecond(true);
    EXPECT_GE(count.presents, 59); // each frame's work is part of its interval, not added to it
    EXPECT_LE(count.presents, 61);
    EXPECT_EQ(count.ticks, count.presents);
    EXPECT_EQ(count.waits, std::vector<WakeOn>(count.waits.size(), WakeOn::Timeout));
}

// At rest the window wakes a thirtieth of a second after each frame began (or for input), and
// the frame takes every sample that came meanwhile.
TEST_F(SdlWindowTest, TicksAtMostThirtyTimesASecondAtRestTakingEverySample) {
    const LoopCount count = CountOneSecond(false);
    EXPECT_EQ(count.presents, 0);
    EXPECT_GE(count.ticks, 29);
    EXPECT_LE(count.ticks, 31);
    EXPECT_NEAR(count.samples, 100, 4);
    EXPECT_GE(count.mostSamples, 3);
    EXPECT_EQ(count.waits, std::vector<WakeOn>(count.waits.size(), WakeOn::Input));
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

// A virtual X display (Xvfb: no GPU, no direct rendering) of the test's own.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        server = fork();
        if (server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: the server would otherwise start over, refusing clients, as the last one goes.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = server > 0 ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        const std::string digits(number, static_cast<size_t>(std::max<ssize_t>(got, 0)));
        if (const size_t end = digits.find_first_not_of("0123456789"); end != 0 && !digits.empty()) {
            name = ":" + digits.substr(0, end); // without its line end
        }
    }
    ~VirtualDisplay() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& Name() const { return name; }

private:
    pid_t server = -1;
    std::string name;
};

bool LibraryLoaded(std::string_view name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Under Xvfb OpenGL is Mesa's llvmpipe: the window knows without making a GL context, which
// would load LLVM (about 150 ms of start-up), and draws on its own surface.
TEST(SdlOnVirtualDisplay, DrawsOnTheWindowsSurfaceWithoutLoadingOpenGl) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start (scripts/install-deps installs it)";
    const char* before = std::getenv("DISPLAY");
    const std::string ownDisplay = before ? before : "";
    setenv("DISPLAY", display.Name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    {
        Engine engine;
        auto& renderer = engine.AddModule<Renderer>(engine);
        engine.Build(
            [&] { engine.CreateObject("Camera").AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x336699)); });
        LogCapture log;
        SdlBackend backend(engine, renderer, SdlOptions{"test", 100, 100, false});
        ASSERT_TRUE(backend.Open());
        EXPECT_TRUE(log.Contains("OpenGL would run in software here"));
        EXPECT_EQ(backend.Path(), RenderPath::Software);
        ASSERT_TRUE(backend.RunFrame());
        EXPECT_EQ(backend.FramesPresented(), 1);
        EXPECT_NEAR(backend.ReadFramePixel(10, 10).b, 0x99 / 255.0f, 0.01f);
        EXPECT_FALSE(LibraryLoaded("libLLVM"));
        EXPECT_FALSE(LibraryLoaded("_dri.so")); // Mesa's drivers, llvmpipe's among them
    }
    // The server's own answer, whatever /dev holds on this machine.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 10, 10, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_EQ(ProbeGlHints(window).x11DirectRendering, false);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (before) {
        setenv("DISPLAY", ownDisplay.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace
} // namespace Platform
