#pragma once

#include "platform/core/AccelerationSample.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Engine.h"
#include "platform/math/Vector.h"

#include <initializer_list>
#include <string>
#include <vector>

// A level scene with just the sensing components, in scene order: the calibration store,
// then the sensor queue (so the queue updates first each frame), plus what a test adds.
struct SensingScene {
    // Wires the scene; extra runs inside the same Build, so its components wake with the rest.
    void Build(const std::function<void(Platform::GameObject&)>& extra = {});
    // One frame of dt seconds in which the given samples arrive.
    void Frame(std::initializer_list<Platform::AccelerationSample> samples, float dt = 1.0f / 60);
    // Leaves exactly g in the window: sets CalcTime to 0, so a frame keeps only its newest
    // sample, and runs two frames of g.
    void Hold(const Platform::Vector3& g);

    Platform::Engine engine;
    Platform::GameObject* level = nullptr;
};

// Writes name into journal each time list fires; unsubscribes when it goes out of scope.
class FireRecorder {
public:
    FireRecorder(Platform::CallbackList<>& list_, std::vector<std::string>& journal, std::string name);
    ~FireRecorder() { list.Remove(this); }
    FireRecorder(const FireRecorder&) = delete;
    FireRecorder& operator=(const FireRecorder&) = delete;

private:
    Platform::CallbackList<>& list;
};

// Component-wise closeness, for vectors that went through rotations.
void ExpectNear(const Platform::Vector3& actual, const Platform::Vector3& expected, float tolerance = 1e-5f);

// A gravity vector of length 1 tilted by degrees from face up, the top edge raised.
Platform::Vector3 TopRaised(float degrees);
