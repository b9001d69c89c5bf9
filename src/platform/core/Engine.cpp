/*
 * Runs the scene: Tick drives modules and components through one frame, and the rest delivers the
 * components' life-cycle hooks. A component arrives through ComponentAdded, is woken at once or by
 * the outermost Build, and Activate joins it to the hook lists that RunHook walks until Deactivate
 * takes it out. Destroy requests only mark and queue; FlushDestroyed carries them out after
 * drawing, and a pending scene is built after that. Hooks may change the scene while a loop runs,
 * so the loops here work on a fixed count, a swapped-out list or a collected copy.
 */
#include "platform/core/Engine.h"

#include "platform/core/MemorySettingsStore.h"

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

template <typename F>
void ForSubtree(GameObject& object, F&& f) {
    f(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForSubtree(object.Child(i), f);
    }
}

} // namespace

Engine::Engine() : settings(std::make_unique<MemorySettingsStore>()) {}

Engine::~Engine() {
    // Components get their OnDisable and OnDestroy so that they can unsubscribe and release.
    while (!roots.empty()) {
        DestroyNow(*roots.back());
    }
}

void Engine::SetSettingsStore(std::unique_ptr<SettingsStore> store) { settings = std::move(store); }

void Engine::Tick(float realSeconds) {
    time.Advance(realSeconds);
    for (const auto& m : modules) {
        m->OnInput();
    }
    RunFixedSteps();
    StartAndUpdate();
    routines.Resume(false);
    for (const auto& m : modules) {
        m->Update();
    }
    RunHook(Component::Hook::LateUpdate, false, &Component::LateUpdate);
    for (const auto& m : modules) {
        m->LateUpdate();
    }
    for (const auto& m : modules) {
        m->Draw();
    }
    routines.Resume(true);
    // Emptied before the first task runs: a task that queues another appends to the fresh member
    // and not to the vector being walked.
    for (const auto& task : std::exchange(endOfFrameTasks, {})) {
        task();
    }
    FlushDestroyed();
    PerformSceneLoad();
    input.EndFrame();
}

void Engine::RunFixedSteps() {
    fixedAccumulator += static_cast<double>(time.DeltaTime());
    const double step = static_cast<double>(Time::FixedDeltaTime);
    int steps = 0;
    // The tolerance keeps 50 Hz steps in 1/60 s frames from drifting by one over time.
    const bool limited = maxFixedSteps > 0;
    // At 50 Hz a step is 0.02 s: a DeltaTime of 0.05 s runs two steps and carries 0.01 s over.
    // With a limit of 10, a DeltaTime of 1 s runs ten steps and the other 0.8 s is dropped below.
    while (fixedAccumulator + 1e-7 >= step && (!limited || steps < maxFixedSteps)) {
        fixedAccumulator -= step;
        ++steps;
        RunHook(Component::Hook::FixedUpdate, true, &Component::FixedUpdate);
        for (const auto& m : modules) {
            m->FixedStep(Time::FixedDeltaTime);
        }
    }
    if (limited && steps == maxFixedSteps) {
        fixedAccumulator = 0.0;
    }
}

template <typename F>
void Engine::ForEachEnabled(F&& f) {
    // Components woken during the pass wait for the next one.
    const size_t count = awakeComponents.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed, since a hook that wakes a component appends to awakeComponents and may move its
        // storage; the locked pointer keeps this one alive during its call.
        std::shared_ptr<Component> c = awakeComponents[i].lock();
        if (c && c->enableDelivered && !c->destroyRequested) {
            f(*c);
        }
    }
}

void Engine::StartAndUpdate() {
    // Cleared before the pass, so a component enabled by some Start raises it again and, if this
    // pass misses it, is started in the next frame.
    if (std::exchange(startsPending, false)) {
        ForEachEnabled([](Component& c) {
            if (!c.started) {
                c.started = true;
                c.Start();
            }
        });
    }
    RunHook(Component::Hook::Update, true, &Component::Update);
}

// FixedUpdate and Update pass started as true and so hold off until Start was called; LateUpdate
// passes false. A component whose lacks flag is set when its turn ends leaves the list, and
// Activate reads the same flag, so it does not rejoin.
void Engine::RunHook(Component::Hook hook, bool started, void (Component::*call)()) {
    const auto index = static_cast<size_t>(hook);
    HookList& list = hooks[index];
    // Components woken during the pass wait for the next one.
    list.ForEach(wakes, [&](Component& c) {
        if (!c.destroyRequested && (c.started || !started)) {
            (c.*call)();
        }
        if (c.lacks[index]) {
            list.Leave(c);
        }
    });
}

GameObject& Engine::CreateObject(std::string name) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    roots.push_back(object);
    return *object;
}

void Engine::Build(const std::function<void()>& wire) {
    ++buildDepth;
    wire();
    if (--buildDepth > 0) {
        return;
    }
    std::vector<std::weak_ptr<Component>> batch;
    // Swapped out because an Awake below may call Build itself, which fills toWake anew. A
    // component whose object is inactive is passed over; ActivationChanged wakes it later.
    batch.swap(toWake);
    for (const auto& weak : batch) {
        std::shared_ptr<Component> c = weak.lock();
        if (c && !c->destroyRequested && c->owner->ActiveInHierarchy()) {
            Activate(*c);
        }
    }
}

GameObject& Engine::Instantiate(const std::function<void(GameObject&)>& makeTemplate, GameObject* parent,
                                std::string name) {
    GameObject* created = nullptr;
    Build([&] {
        created = parent ? &parent->AddChild(std::move(name)) : &CreateObject(std::move(name));
        makeTemplate(*created);
    });
    return *created;
}

void Engine::LoadScene(SceneBuilder builder) { pendingScene = std::move(builder); }

void Engine::KeepOnSceneLoad(GameObject& root) {
    GameObject* top = &root;
    while (top->Parent()) {
        top = top->Parent();
    }
    keptRoots.push_back(top->weak_from_this());
}

void Engine::PerformSceneLoad() {
    if (!pendingScene) {
        return;
    }
    // Cleared before hooks and builder run, so a LoadScene called from them waits for the next
    // frame. The explicit nullptr is needed because a moved-from std::function is left
    // unspecified.
    SceneBuilder builder = std::move(pendingScene);
    pendingScene = nullptr;
    std::erase_if(keptRoots, [](const auto& w) { return w.expired(); });
    const auto kept = [this](const GameObject& root) {
        return std::any_of(keptRoots.begin(), keptRoots.end(), [&](const auto& w) { return w.lock().get() == &root; });
    };
    std::vector<std::shared_ptr<GameObject>> old = roots;
    for (const auto& root : old) {
        if (!kept(*root)) {
            DestroyNow(*root);
        }
    }
    Build([&] { builder(*this); });
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& root : roots) {
        if (root->Name() == name) {
            return root.get();
        }
        if (GameObject* found = root->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void Engine::SetFocus(bool hasFocus) {
    ForEachEnabled([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::NotifyQuit() {
    ForEachEnabled([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::ComponentAdded(Component& component) {
    NoteHierarchyChange();
    if (buildDepth > 0) {
        toWake.push_back(component.weak_from_this());
    } else if (component.owner->ActiveInHierarchy()) {
        Activate(component);
    }
}

void Engine::ActivationChanged(GameObject& object, bool active) {
    NoteHierarchyChange();
    if (buildDepth > 0) {
        return; // the batch wakes whatever is active when it ends
    }
    // Collected first: hooks may change the hierarchy while they run.
    std::vector<std::shared_ptr<Component>> affected;
    // The changed object is entered even when its own flag is off, as it is after
    // SetActive(false). Below it, a child switched off by itself ends the descent, since its
    // subtree was inactive before and stays so.
    const auto collect = [&](auto& self, GameObject& o) -> void {
        if (&o != &object && !o.ActiveSelf()) {
            return;
        }
        affected.insert(affected.end(), o.components.begin(), o.components.end());
        for (const auto& child : o.children) {
            self(self, *child);
        }
    };
    collect(collect, object);
    for (const auto& c : affected) {
        if (c->destroyRequested || c->owner->ActiveInHierarchy() != active) {
            continue;
        }
        if (active) {
            Activate(*c);
        } else {
            Deactivate(*c);
        }
    }
}

void Engine::Activate(Component& c) {
    if (!c.awake) {
        // Set before Awake, so that a nested Activate cannot run it twice.
        c.awake = true;
        c.wakeOrder = ++wakes;
        awakeComponents.push_back(c.weak_from_this());
        c.Awake();
    }
    // Tested after Awake, which may have disabled or destroyed the component. enableDelivered
    // pairs the hooks: OnDisable goes only to a component that was marked for OnEnable.
    if (c.enabled && !c.enableDelivered && !c.destroyRequested && c.owner->ActiveInHierarchy()) {
        c.enableDelivered = true;
        for (size_t hook = 0; hook < Component::HookCount; ++hook) {
            if (!c.lacks[hook]) {
                hooks[hook].Join(c);
            }
        }
        NoteHierarchyChange();
        if (!c.started) {
            startsPending = true;
        }
        c.OnEnable();
    }
}

void Engine::Deactivate(Component& c) {
    if (!c.enableDelivered) {
        return;
    }
    c.enableDelivered = false;
    for (HookList& list : hooks) {
        list.Leave(c);
    }
    NoteHierarchyChange();
    routines.Stop(c, 0);
    c.OnDisable();
}

void Engine::RequestDestroy(GameObject& object) {
    if (object.destroyRequested) {
        return;
    }
    object.MarkDestroyed();
    objectsToDestroy.push_back(object.weak_from_this());
}

void Engine::RequestDestroy(Component& component) {
    if (component.destroyRequested) {
        return;
    }
    component.destroyRequested = true;
    componentsToDestroy.push_back(component.weak_from_this());
}

void Engine::DestroyNow(Component& c) {
    Deactivate(c);
    // Deactivate returns early for a component that is not enabled, so its routines are stopped
    // here. The awake flag then limits OnDestroy to components that were woken.
    routines.Stop(c, 0);
    if (c.awake) {
        c.awake = false;
        c.OnDestroy();
    }
}

void Engine::DestroyNow(GameObject& object) {
    // DetachFromParent gives up the list's reference, so this one holds the object until the
    // function ends. The subtree is disabled in a loop of its own, so its OnDisable calls come
    // before the first OnDestroy.
    std::shared_ptr<GameObject> keepAlive = object.shared_from_this();
    object.MarkDestroyed();
    std::vector<std::shared_ptr<Component>> all;
    ForSubtree(object, [&](GameObject& o) { all.insert(all.end(), o.components.begin(), o.components.end()); });
    for (const auto& c : all) {
        Deactivate(*c);
    }
    for (const auto& c : all) {
        DestroyNow(*c);
    }
    object.DetachFromParent();
}

void Engine::FlushDestroyed() {
    // OnDestroy may ask for more destruction; those go in the same frame.
    while (!objectsToDestroy.empty() || !componentsToDestroy.empty()) {
        // Swapped out because OnDestroy may queue more while this runs. A weak pointer that no
        // longer locks belonged to something already freed.
        std::vector<std::weak_ptr<Component>> components;
        components.swap(componentsToDestroy);
        for (const auto& weak : components) {
            if (std::shared_ptr<Component> c = weak.lock()) {
                DestroyNow(*c);
                std::erase(c->owner->components, c);
                NoteHierarchyChange(); // also for a disabled one, which whatever looked at it must forget
            }
        }
        std::vector<std::weak_ptr<GameObject>> objects;
        objects.swap(objectsToDestroy);
        for (const auto& weak : objects) {
            if (std::shared_ptr<GameObject> o = weak.lock()) {
                DestroyNow(*o);
            }
        }
    }
    // Expired entries go only here, after the frame's passes, and the rest keep their wake order.
    std::erase_if(awakeComponents, [](const auto& w) { return w.expired(); });
}

} // namespace Platform
