/*
 * Builds the small sensing scene the tests share and drives it frame by frame with chosen samples.
 * Samples go into the engine's input first and are taken up by the tick that follows.
 */
#include "level/sensing/SensingScene.h"

#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"

#include <gtest/gtest.h>

#include <cmath>

void SensingScene::Build(const std::function<void(Platform::GameObject&)>& extra) {
    engine.Build([&] {
        level = &engine.CreateObject("Level");
        level->AddComponent<CalibrationManager>();
        level->AddComponent<AccelerometerQueue>();
        // An empty std::function throws when called, and the default argument is one.
        if (extra) {
            extra(*level);
        }
    });
}

void SensingScene::Frame(std::initializer_list<Platform::AccelerationSample> samples, float dt) {
    for (const Platform::AccelerationSample& s : samples) {
        engine.GetInput().PushSample(s);
    }
    engine.Tick(dt);
}

void SensingScene::Hold(const Platform::Vector3& g) {
    AccelerometerQueue::SetCalcTime(0.0f);
    // The first frame may still average g with the sample before it; the second has g on both
    // sides. CalcTime stays 0 afterwards.
    Frame({{g, 0.01f}});
    Frame({{g, 0.01f}});
}

FireRecorder::FireRecorder(Platform::CallbackList<>& list_, std::vector<std::string>& journal, std::string name)
    : list(list_) {
    // The name is copied, but the journal is held by reference and must outlive the recorder.
    list.Add(this, [&journal, name] { journal.push_back(name); });
}

Platform::Vector3 TopRaised(float degrees) {
    const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    // 0 gives face up (0, 0, -1), 30 gives (0, -0.5, -0.87) and 90 is upright.
    return {0.0f, static_cast<float>(-std::sin(r)), static_cast<float>(-std::cos(r))};
}

void ExpectNear(const Platform::Vector3& actual, const Platform::Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
