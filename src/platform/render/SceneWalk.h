#pragma once

#include <functional>

namespace Platform {

class Engine;
class GameObject;

// Calls visit for every active object in scene order: roots in order, each object before its
// children, siblings in sibling order. Inactive objects and everything under them are skipped.
void VisitActiveObjects(const Engine& engine, const std::function<void(GameObject&)>& visit);

} // namespace Platform
