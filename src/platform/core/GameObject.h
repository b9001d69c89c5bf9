#pragma once

#include "platform/core/Component.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// A scene object: a name, a place in the hierarchy, a transform and components. Created
// through Engine or AddChild; owned by its parent (or the engine for roots).
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return engine; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Hierarchy. Children are kept in sibling order.
    GameObject* Parent() const { return parent; }
    // Moves this object under newParent (nullptr: a root), last among its siblings. With
    // keepWorld the world position, rotation and scale stay; otherwise the local values do.
    void SetParent(GameObject* newParent, bool keepWorld = false);
    GameObject& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The first descendant (depth first) with this name, or nullptr.
    GameObject* Find(std::string_view childName) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Activation.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool DestroyRequested() const { return destroyRequested; }
    // The object and everything under it go at the end of the frame.
    void Destroy();

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested) {
                out.push_back(typed);
            }
        }
        return out;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    // Transform: local values relative to the parent, world values in scene space.
    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // The transform is part of a layout (a rectangle's object): its changes are counted in the
    // engine's LayoutChanges().
    void WatchLayout() { layoutWatched = true; }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated non-uniform parents cause.
    Vector3 LossyScale() const;

    Matrix LocalToWorld() const;
    Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return WorldToLocal().MultiplyPoint(world); }

private:
    friend class Engine;
    friend class Component;

    void Attach(std::shared_ptr<Component> component);
    std::shared_ptr<GameObject> DetachFromParent();
    void MarkDestroyed();

    Engine& engine;
    std::string name;
    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool activeSelf = true;
    bool destroyRequested = false;
    bool layoutWatched = false;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
};

} // namespace Platform
