#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Component.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class StepCounter : public Component {
public:
    explicit StepCounter(int& steps_) : steps(steps_) {}
    void FixedUpdate() override { ++steps; }

private:
    int& steps;
};

} // namespace

// Headless frames are exact, however long: at 4 fps each frame holds 12.5 steps of 0.02 s, and
// ten seconds run all 500 of them (a window would drop what passes ten a frame).
TEST(HeadlessFrames, RunEveryFixedStepAtAnyFrameRate) {
    for (const int fps : {1, 4, 60}) {
        SCOPED_TRACE(fps);
        Engine engine;
        int steps = 0;
        engine.CreateObject("o").AddComponent<StepCounter>(steps);
        HeadlessBackend backend(engine, fps);
        backend.RunFrames(1); // the first frame starts the component, after its fixed steps
        steps = 0;
        backend.RunFor(10.0);
        EXPECT_EQ(steps, 500);
    }
}

} // namespace Platform
