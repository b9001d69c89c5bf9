/*
 * Walks the scene depth first from a copy of the engine's root list, calling back on an object
 * before its children.
 */
#include "platform/render/SceneWalk.h"

#include "platform/core/Engine.h"

namespace Platform {

namespace {

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // Checking the object's own flag is enough, since an inactive parent returns before its
    // children are reached.
    if (!object.ActiveSelf()) {
        return;
    }
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), visit);
    }
}

} // namespace

void VisitActiveObjects(const Engine& engine, const std::function<void(GameObject&)>& visit) {
    // A copy: a visit may create or destroy objects.
    const std::vector<std::shared_ptr<GameObject>> roots = engine.Roots();
    for (const auto& root : roots) {
        Visit(*root, visit);
    }
}

} // namespace Platform
