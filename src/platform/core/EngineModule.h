#pragma once

namespace Platform {

// An engine-wide system (event system, physics world, tweens, renderer) that runs at fixed
// points of every frame, after the components of the same phase.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Input phase: dispatch this frame's pointer and key events.
    virtual void OnInput() {}
    // Each fixed step, after every component's FixedUpdate.
    virtual void FixedStep(float /*seconds*/) {}
    // After routines resumed: tweens and delayed calls advance here.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Draw() {}
};

} // namespace Platform
