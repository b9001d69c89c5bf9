/*
 * Keeps scene builders by key and turns a load into an operation the caller can poll; the engine
 * runs the builder later, and the queued callback finishes the operation.
 */
#include "platform/assets/AssetSystem.h"

#include "platform/core/Log.h"

#include <string>

namespace Platform {

// Starts out finished, so the first LoadScene finds no load to replace.
AssetSystem::AssetSystem(Engine& engine_) : engine(engine_) { pending.Finish(true); }

AssetSystem& AssetSystem::Of(Engine& engine) {
    if (auto* module = engine.GetModule<AssetSystem>()) {
        return *module;
    }
    return engine.AddModule<AssetSystem>(engine);
}

void AssetSystem::RegisterScene(int key, Engine::SceneBuilder builder) { scenes[key] = std::move(builder); }

AsyncOperation AssetSystem::LoadScene(int key) {
    AsyncOperation operation;
    const auto it = scenes.find(key);
    if (it == scenes.end()) {
        Log::Error("No scene is registered under key " + std::to_string(key));
        operation.Finish(false);
        return operation;
    }
    if (!pending.IsDone()) {
        Log::Warning("A scene load was replaced by another in the same frame");
        pending.Finish(false);
    }
    pending = operation;
    // The builder is copied, so registering the key anew leaves a queued load unchanged. The
    // captured operation shares its state with the returned one.
    engine.LoadScene([builder = it->second, operation](Engine& e) mutable {
        builder(e);
        operation.Finish(true);
    });
    return operation;
}

} // namespace Platform
