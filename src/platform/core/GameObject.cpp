/*
 * Keeps the object tree and its transforms. A parent's children list, or the engine's roots, holds
 * the owning reference, while parent is a plain pointer back. SetParent and SetActive compare the
 * effective activity before and after and report only a real change to the engine, which then runs
 * the hooks. World values are not stored: the getters climb the parents on each call, and the
 * world setters convert to local values first, so that changes are counted in one place.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace Platform {

GameObject::GameObject(Engine& engine_, std::string name_) : engine(engine_), name(std::move(name_)) {}

GameObject::~GameObject() = default;

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which upward walks
    // such as ActiveInHierarchy would not end.
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    const Matrix world = LocalToWorld();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    std::shared_ptr<GameObject> self = DetachFromParent();
    parent = newParent;
    engine.NoteHierarchyChange();
    (newParent ? newParent->children : engine.roots).push_back(std::move(self));

    if (keepWorld) {
        SetPosition(world.t);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        // Divided per axis: a world scale of 6 under a parent scale of 2 gives 3. A parent scale
        // of 0 gives 0, avoiding the division.
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0});
    }
    // Reported last, because the hooks it sets off should find the new parent and transform in
    // place.
    if (const bool nowActive = ActiveInHierarchy(); nowActive != wasActive) {
        engine.ActivationChanged(*this, nowActive);
    }
}

GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_shared<GameObject>(engine, std::move(childName));
    child->parent = this;
    children.push_back(child);
    engine.NoteHierarchyChange();
    return *child;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : engine.roots;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : engine.roots;
    const int from = SiblingIndex();
    // The index counts in the list after removal: in A B C D, moving A to 2 gives B C A D. An
    // index of 9 is clamped to 3, which after the erase is the end and still a valid place to
    // insert.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = siblings[static_cast<size_t>(from)];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    engine.NoteHierarchyChange();
}

GameObject* GameObject::Find(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) {
            return child.get();
        }
        if (GameObject* found = child->Find(childName)) {
            return found;
        }
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent; p; p = p->parent) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    // Under an inactive parent both results are false: the flag is stored and no hook runs.
    const bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    if (const bool nowActive = ActiveInHierarchy(); nowActive != wasActive) {
        engine.ActivationChanged(*this, nowActive);
    }
}

void GameObject::Destroy() { engine.RequestDestroy(*this); }

// Marks the whole subtree without freeing it, so that per-frame hooks skip it from now on and
// later destroy requests within it return at once.
void GameObject::MarkDestroyed() {
    destroyRequested = true;
    for (const auto& c : components) {
        c->destroyRequested = true;
    }
    for (const auto& child : children) {
        child->MarkDestroyed();
    }
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // Owner and list come first, since ComponentAdded reads the owner and may run Awake before it
    // returns.
    component->owner = this;
    components.push_back(component);
    engine.ComponentAdded(*component);
}

std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = parent ? parent->children : engine.roots;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) {
        return nullptr;
    }
    // Moved out before the erase, which could otherwise free the object while its own method runs.
    // The caller decides by keeping or dropping the result whether it lives on.
    std::shared_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    engine.NoteHierarchyChange();
    return self;
}

namespace {

// Sets field to value and tells the engine when that changed the transform (the layout too
// for a watched one).
template <typename T>
void Change(Engine& engine, bool watched, T& field, const T& value) {
    if (field != value) {
        watched ? engine.NoteLayoutChange() : engine.NoteTransformChange();
    }
    field = value;
}

} // namespace

void GameObject::SetLocalPosition(const Vector3& p) { Change(engine, layoutWatched, localPosition, p); }

void GameObject::SetLocalRotation(const Quaternion& q) { Change(engine, layoutWatched, localRotation, q); }

void GameObject::SetLocalScale(const Vector3& s) { Change(engine, layoutWatched, localScale, s); }

Matrix GameObject::LocalToWorld() const {
    const Matrix local = Matrix::TRS(localPosition, localRotation, localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

// An object's own rotation and scale do not move its origin, so only the parent's transform is
// applied.
Vector3 GameObject::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(const Vector3& world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion GameObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void GameObject::SetRotation(const Quaternion& world) {
    // Solves world = parent * local for local. The inverse must stand on the left, as quaternion
    // products do not commute.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 GameObject::LossyScale() const { return parent ? Scale(parent->LossyScale(), localScale) : localScale; }

} // namespace Platform
