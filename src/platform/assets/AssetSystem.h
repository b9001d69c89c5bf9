#pragma once

#include "platform/assets/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"

#include <map>

namespace Platform {

// Scenes by integer key. Loading one replaces the loaded scenes at the end of the frame;
// roots marked with Engine::KeepOnSceneLoad stay.
class AssetSystem : public EngineModule {
public:
    explicit AssetSystem(Engine& engine);
    // The engine's asset system, added on first use.
    static AssetSystem& Of(Engine& engine);

    void RegisterScene(int key, Engine::SceneBuilder builder);
    bool HasScene(int key) const { return scenes.contains(key); }
    // Done once the scene has been built; failed at once for an unknown key, and when a later
    // load in the same frame takes its place.
    AsyncOperation LoadScene(int key);

private:
    Engine& engine;
    std::map<int, Engine::SceneBuilder> scenes;
    AsyncOperation pending;
};

} // namespace Platform
