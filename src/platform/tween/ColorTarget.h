#pragma once

#include "platform/render/Color.h"

namespace Platform {

// A component with a colour that clips and tweens can drive (an image, a sprite renderer, a
// text label, a colour field that is copied onto one).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

} // namespace Platform
