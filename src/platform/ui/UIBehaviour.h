#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {

class RectTransform;

// The base of the interface's components: they live on objects with a rectangle and hear when
// that rectangle changes size.
class UIBehaviour : public Component {
public:
    RectTransform& GetRectTransform() const;

protected:
    friend class RectTransform;
    // The object's rectangle changed size (its anchors, its size or its parent's size moved).
    virtual void OnRectTransformDimensionsChange() {}
};

} // namespace Platform::UI
