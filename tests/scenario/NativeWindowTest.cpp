// The level in its window (SDL's dummy video driver gives a real one without a display), its
// frame loop run on a fake clock: what it ticks and presents in a second, at rest and tilting.
#include "ScratchDir.h"
#include "platform/backends/native/FakeFrameClock.h"

#include "app/NativeApp.h"
#include "platform/core/Component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Counts the frames the engine ran and the samples they took; each frame's work takes 2 ms.
class FrameCounter : public Platform::Component {
public:
    FakeFrameClock* clock = nullptr;
    long frames = 0;
    long samples = 0;

protected:
    void Update() override {
        clock->now += 0.002;
        ++frames;
        samples += static_cast<long>(GetEngine().GetInput().AccelerationEvents().size());
    }
};

struct SecondCount {
    long ticks = 0;
    long presents = 0;
    long samples = 0;
};

class NativeWindow : public ::testing::Test {
protected:
    NativeWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        options.dataDir = dir / "data";
        options.documentsDir = dir.Path();
        options.locale = "en";
    }

    // Runs frames for a second of the fake clock; tilt, when given, poses the phone before each.
    SecondCount RunSecond(App::NativeApp& app, const std::function<void(double)>& tilt = {}) {
        SecondCount count;
        const long framesBefore = counter->frames, samplesBefore = counter->samples;
        const long presentsBefore = app.Window().FramesPresented();
        for (const double end = clock.now + 1.0 - 1e-9; clock.now < end;) {
            if (tilt) {
                tilt(clock.now);
            }
            EXPECT_TRUE(app.Window().RunFrame());
        }
        return {counter->frames - framesBefore, app.Window().FramesPresented() - presentsBefore,
                counter->samples - samplesBefore};
    }

    ScratchDir dir;
    App::Options options;
    FakeFrameClock clock;
    FrameCounter* counter = nullptr;
};

TEST_F(NativeWindow, TicksAtMostThirtyTimesASecondAtRestAndPresentsAtMostAtTheDisplaysRateWhileTilting) {
    App::NativeApp app(options, &clock);
    ASSERT_EQ(app.Start(), std::nullopt);
    if (!app.UsesSimulatedPhone()) {
        GTEST_SKIP() << "this machine has an accelerometer, whose samples the test cannot count";
    }
    app.GetEngine().Build([&] {
        Platform::GameObject& object = app.GetEngine().CreateObject("Counter");
        app.GetEngine().KeepOnSceneLoad(object); // the level's scene loads at the end of the first frame
        counter = &object.AddComponent<FrameCounter>();
        counter->clock = &clock;
    });
    for (int second = 0; second < 3; ++second) {
        RunSecond(app); // the bubbles come to rest
    }
    // Sensor noise on a phone at rest shows nothing new: the window wakes a thirtieth of a
    // second after each frame began and takes every sample that came meanwhile.
    const SecondCount rest = RunSecond(app);
    EXPECT_EQ(rest.presents, 0);
    EXPECT_EQ(rest.ticks, 30);
    EXPECT_NEAR(rest.samples, 100, 1);

    // The level asks for 180 frames a second; the display (the dummy driver tells no rate: 60 Hz)
    // shows at most 60.
    ASSERT_EQ(app.GetEngine().GetApplication().TargetFrameRate, 180);
    const SecondCount tilting =
        RunSecond(app, [&](double t) { app.Phone().SetTilt(3.0f * static_cast<float>(std::sin(t * 3)), 2.0f); });
    EXPECT_GE(tilting.presents, 40);
    EXPECT_LE(tilting.ticks, 60);
    EXPECT_NEAR(tilting.samples, 100, 4); // its first frame also takes what came in the last rest frame
}

} // namespace
