#pragma once

#include "platform/core/Routine.h"

#include <array>
#include <memory>

namespace Platform {

class Engine;
class GameObject;

// The base of everything a scene object carries. The engine calls the virtual hooks at fixed
// points of the component's life; they run on the engine's one thread.
class Component : public std::enable_shared_from_this<Component> {
public:
    using RoutineId = long;

    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *owner; }
    Engine& GetEngine() const;

    bool Enabled() const { return enabled; }
    // Enabling or disabling an awake component on an active object runs OnEnable / OnDisable.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // Whether Destroy() was asked for; the component goes at the end of the frame.
    bool DestroyRequested() const { return destroyRequested; }
    void Destroy();

    // Runs routine at once up to its first wait; it then belongs to this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    // At creation: the first time the object is active, after the scene or template is wired.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the component's first frame; once, and only while it is active and enabled.
    virtual void Start() {}
    // These three run for every component in every frame, so one that leaves them as they are
    // says so the first time, and the engine stops calling it.
    virtual void Update() { lacks[static_cast<size_t>(Hook::Update)] = true; }
    // After every component's Update of the frame.
    virtual void LateUpdate() { lacks[static_cast<size_t>(Hook::LateUpdate)] = true; }
    // Each physics step of Time::FixedDeltaTime seconds.
    virtual void FixedUpdate() { lacks[static_cast<size_t>(Hook::FixedUpdate)] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class HookList;

    enum class Hook { FixedUpdate, Update, LateUpdate };
    static constexpr size_t HookCount = 3;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool enableDelivered = false; // OnEnable ran and OnDisable has not yet
    bool destroyRequested = false;
    std::array<bool, HookCount> lacks{}; // the hooks it does not override
    long wakeOrder = 0;                  // 1 for the first component woken, and so on
};

} // namespace Platform
