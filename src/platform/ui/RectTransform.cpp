/*
 * Computes interface rectangles from anchors, pivot and size delta, and keeps the object's local
 * position in step with them. Sizes are not stored as results: Size climbs through the parents on
 * each read. The setters for anchors, pivot and size store their values and call Propagate, which
 * runs Sync on this rectangle and goes down to the children if the rectangle changed.
 * placedReference links the local and the anchored position, so it must change together with the
 * local position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>

namespace Platform::UI {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

} // namespace

void RectTransform::Awake() {
    GetGameObject().WatchLayout();
    // The first Sync works against a zero placedReference: a local x of 10 with a reference point
    // at 50 ends up at 60, its anchored x still 10.
    Propagate();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = ExactComponent<RectTransform>(object)) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

// Sizes are computed up the hierarchy every time they are read, so the parent's rectangle is
// remembered; it is looked up again when the object moved or the rectangle is gone.
RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    // A parent without a rectangle leaves the handle empty, so the lookup repeats on each call and
    // finds a rectangle added to it later.
    if (parent != parentObject || (parent && !parentRect)) {
        parentObject = parent;
        parentRectPointer = parent ? ExactComponent<RectTransform>(*parent) : nullptr;
        parentRect = parentRectPointer;
    }
    return parentRectPointer;
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) {
        return;
    }
    anchorMin = min;
    anchorMax = max;
    Propagate();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot) {
        return;
    }
    pivot = value;
    Propagate();
}

// Measured from the reference last placed against, not the present one, so the value holds steady
// between a change of the parent and the Sync that follows it.
Vector2 RectTransform::AnchoredPosition() const { return GetGameObject().LocalPosition().XY() - placedReference; }

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // The reference is refreshed first, so the offset is applied against the parent's present
    // rectangle even if Sync has not run since it changed.
    placedReference = AnchorReference();
    Vector3 local = GetGameObject().LocalPosition();
    local.x = placedReference.x + value.x;
    local.y = placedReference.y + value.y;
    GetGameObject().SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta) {
        return;
    }
    sizeDelta = value;
    Propagate();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 delta = sizeDelta;
    // The anchors' span already supplies part of the size: with a parent 200 wide and anchors 0.25
    // to 0.75 it gives 100, so a wanted 150 stores a delta of 50.
    SetAlong(delta, axis, size - Along(Mul(anchorMax - anchorMin, parentSize), axis));
    SetSizeDelta(delta);
}

void RectTransform::Stretch(Vector2 min, Vector2 max, Vector2 insetMin, Vector2 insetMax) {
    anchorMin = min;
    anchorMax = max;
    sizeDelta = -(insetMin + insetMax);
    // The edges sit at the insets whatever the pivot: offset of the lower edge plus the pivot's
    // share of the size.
    const Vector2 anchored = insetMin + Mul(sizeDelta, pivot);
    Propagate();
    SetAnchoredPosition(anchored);
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    sizeDelta = size;
    // Propagate keeps the old anchored position while it adopts the new anchors, so the wanted
    // position has to be set after it.
    Propagate();
    SetAnchoredPosition(position);
}

// Recursive up to the first ancestor without a parent rectangle, where the anchors' span counts as
// zero and the size is the size delta alone.
Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    return Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    const Vector2 min = -Mul(pivot, size);
    return {min.x, min.y, size.x, size.y};
}

// The point the pivot is measured from, in the parent's local coordinates: the pivot's fraction of
// the way between the two anchors. Without a parent rectangle it is zero, and the anchored
// position equals the local one.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect area = parent->GetRect();
    const Vector2 origin{area.x, area.y};
    const Vector2 low = origin + Mul(anchorMin, area.Size());
    const Vector2 high = origin + Mul(anchorMax, area.Size());
    return low + Mul(high - low, pivot);
}

bool RectTransform::Sync() {
    const Vector2 reference = AnchorReference();
    if (reference != placedReference) {
        // Must be read before placedReference is overwritten, since it is derived from it. If a
        // centred parent grows from 100 to 200 wide, an anchor at its right edge moves from 50 to
        // 100; a local x of 40 means anchored -10 and becomes 90.
        const Vector2 anchored = AnchoredPosition();
        placedReference = reference;
        Vector3 local = GetGameObject().LocalPosition();
        local.x = reference.x + anchored.x;
        local.y = reference.y + anchored.y;
        GetGameObject().SetLocalPosition(local);
    }
    const Rect now = GetRect();
    if (now == lastRect) {
        return false;
    }
    // A new pivot alone shifts the rectangle without resizing it: the components are not told, but
    // true is still returned so that the children are placed anew.
    const bool resized = now.Size() != lastRect.Size();
    // Stored before the components are told, so one that calls back into Propagate finds the
    // rectangle unchanged and does not start another round.
    lastRect = now;
    if (resized) {
        NotifyDimensionsChanged();
    }
    return true;
}

void RectTransform::Propagate() {
    GetEngine().NoteLayoutChange();
    // The descent ends where a rectangle stays the same. A child of fixed size may be moved by its
    // parent, but its own children are placed relative to it and need no update.
    if (!Sync()) {
        return;
    }
    GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = ExactComponent<RectTransform>(object.Child(i))) {
            child->Propagate();
        }
    }
}

void RectTransform::NotifyDimensionsChanged() {
    for (UIBehaviour* behaviour : GetGameObject().GetComponents<UIBehaviour>()) {
        if (behaviour->IsActiveAndEnabled()) {
            behaviour->OnRectTransformDimensionsChange();
        }
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const GameObject& object = GetGameObject();
    return {object.TransformPoint({r.XMin(), r.YMin(), 0}), object.TransformPoint({r.XMin(), r.YMax(), 0}),
            object.TransformPoint({r.XMax(), r.YMax(), 0}), object.TransformPoint({r.XMax(), r.YMin(), 0})};
}

Rect RectTransform::ScreenRect() const { return WorldBounds(GetGameObject().LocalToWorld(), GetRect()); }

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    return GetGameObject().InverseTransformPoint({screen.x, screen.y, 0}).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return ContainsPoint(GetGameObject().LocalToWorld(), GetRect(), screen);
}

} // namespace Platform::UI
