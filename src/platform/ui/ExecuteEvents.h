#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace Platform::UI::ExecuteEvents {

template <typename Handler>
bool Accepts(const Handler&) {
    return true;
}
inline bool Accepts(const IDragHandler& handler) { return handler.WantsDrag(); }

// The active, enabled components of object that implement Handler (and accept the event).
template <typename Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> out;
    for (const std::shared_ptr<Component>& c : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(c.get());
        if (handler && c->IsActiveAndEnabled() && !c->DestroyRequested() && Accepts(*handler)) {
            out.push_back(handler);
        }
    }
    return out;
}

// Calls call(handler) on each handler of object; whether there was one.
template <typename Handler, typename F>
bool Execute(GameObject* object, F&& call) {
    if (!object) {
        return false;
    }
    // Kept alive: a handler may destroy components or the object itself.
    const std::vector<std::shared_ptr<Component>> keepAlive = object->Components();
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) {
        call(*handler);
    }
    return !handlers.empty();
}

// object or the nearest object above it with a handler of Handler, or nullptr.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent()) {
        if (!HandlersOn<Handler>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Executes on GetEventHandler's object; returns it, or nullptr when no object handled it.
template <typename Handler, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    Execute<Handler>(target, call);
    return target;
}

} // namespace Platform::UI::ExecuteEvents
