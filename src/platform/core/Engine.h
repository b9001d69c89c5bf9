#pragma once

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Feedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/core/Input.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Screen.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// The scene and its frame loop. Single-threaded and never blocking: a backend calls Tick once
// per displayed frame. A frame runs: time, input, fixed steps, Start and Update, routines and
// module updates, LateUpdate, draw, end-of-frame routines, then deferred destruction.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Tick(float realSeconds);

    // A new root object. Created outside Build(), its components wake as they are added.
    GameObject& CreateObject(std::string name);
    // Runs wire, then wakes every component it created, in creation order: a scene or a
    // template instance is complete before any of its components runs Awake.
    void Build(const std::function<void()>& wire);
    // A new object under parent (nullptr: a root) built by makeTemplate.
    GameObject& Instantiate(const std::function<void(GameObject&)>& makeTemplate, GameObject* parent,
                            std::string name = "Instance");
    // Replaces the loaded scene at the end of this frame: every root not kept is destroyed,
    // then builder runs inside Build().
    void LoadScene(SceneBuilder builder);
    // Keeps a root object when another scene loads.
    void KeepOnSceneLoad(GameObject& root);
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots; }
    // The first object (depth first over the roots) with this name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // Counts components added, enabled or disabled, objects activated, deactivated, moved to
    // another parent or among their siblings, so that whatever lays out or walks the scene can
    // tell cheaply whether it changed since it last looked.
    long HierarchyChanges() const { return hierarchyChanges; }
    // Counts, besides those, every change that can move the interface's layout: a transform,
    // a rectangle, an order of siblings, a component enabled or disabled.
    long LayoutChanges() const { return layoutChanges; }
    // Counts, besides those, every change of any object's transform: with the drawables' own
    // state, what the world's drawing follows.
    long SceneChanges() const { return sceneChanges; }
    void NoteLayoutChange() {
        ++layoutChanges;
        ++sceneChanges;
    }
    void NoteTransformChange() { ++sceneChanges; }
    void NoteHierarchyChange() {
        ++hierarchyChanges;
        NoteLayoutChange();
    }

    const Time& GetTime() const { return time; }
    Time& GetTime() { return time; }
    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }
    Screen& GetScreen() { return screen; }
    const Screen& GetScreen() const { return screen; }
    Application& GetApplication() { return application; }
    const Application& GetApplication() const { return application; }
    Feedback& GetFeedback() { return feedback; }
    SettingsStore& Settings() { return *settings; }
    void SetSettingsStore(std::unique_ptr<SettingsStore> store);

    template <typename T, typename... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        modules.push_back(std::move(module));
        return ref;
    }
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules) {
            if (auto* typed = dynamic_cast<T*>(m.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // At most this many fixed steps in one frame, 0 for no limit. Past the limit the frame's
    // remaining time is dropped, so a stalled window does not grow slower still; headless
    // frames are exact and set no limit.
    void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps = steps; }

    // Runs task on the main thread at the end of this frame, after the end-of-frame routines;
    // a task queued by a task runs at the end of the next frame.
    void RunAtEndOfFrame(std::function<void()> task) { endOfFrameTasks.push_back(std::move(task)); }

    void SetFocus(bool hasFocus);
    // Asks the backend to end the app after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Called by the backend as the app ends: every component's OnApplicationQuit.
    void NotifyQuit();

private:
    friend class GameObject;
    friend class Component;

    void ComponentAdded(Component& component);
    void ActivationChanged(GameObject& object, bool active);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void FlushDestroyed();
    void PerformSceneLoad();
    template <typename F>
    void ForEachEnabled(F&& f);
    // Calls hook on each enabled component that has it (with started, only on started ones).
    void RunHook(Component::Hook hook, bool started, void (Component::*call)());
    void StartAndUpdate();
    void RunFixedSteps();

    Time time;
    RoutineScheduler routines{time};
    Input input;
    Screen screen;
    long hierarchyChanges = 0;
    long layoutChanges = 0;
    long sceneChanges = 0;
    bool startsPending = false; // a component was enabled that has not started yet
    Application application;
    Feedback feedback;
    std::unique_ptr<SettingsStore> settings;
    std::vector<std::unique_ptr<EngineModule>> modules;

    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::weak_ptr<GameObject>> keptRoots;
    std::vector<std::weak_ptr<Component>> awakeComponents; // in wake order
    long wakes = 0;                                        // the last wake order given out
    // The enabled ones, for each per-frame hook, less those known not to override it. Each
    // leaves them as it is disabled, which it is before it can be freed.
    std::array<HookList, Component::HookCount> hooks;
    std::vector<std::weak_ptr<Component>> toWake; // created inside Build()
    std::vector<std::weak_ptr<GameObject>> objectsToDestroy;
    std::vector<std::weak_ptr<Component>> componentsToDestroy;
    std::vector<std::function<void()>> endOfFrameTasks;
    SceneBuilder pendingScene;
    int buildDepth = 0;
    double fixedAccumulator = 0.0;
    int maxFixedSteps = 10;
    bool quitRequested = false;
};

} // namespace Platform
