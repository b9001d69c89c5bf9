#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"

#include <functional>

namespace Platform {
class Image;
}

namespace Platform::UI {

// A rectangle of colour (rounded, with an optional outline), a picture, or artwork drawn by a
// callback, filling the object's rectangle.
class Image : public Graphic {
public:
    using Artwork = std::function<void(Canvas& canvas, const Rect& area, const Color& color)>;

    // Drawn instead of the fill when set; the canvas cannot tint pictures, so only the colour's
    // alpha applies to it.
    const Platform::Image* Sprite = nullptr;
    bool PreserveAspect = false;
    // Drawn instead of the fill when set (and no sprite is), with the drawn colour.
    Artwork Draw;

    float CornerRadius = 0.0f;
    Color OutlineColor{0, 0, 0, 0};
    float OutlineWidth = 0.0f;
    Color FocusRingColor = Theme::Default().Accent;
    float FocusRingWidth = Theme::Default().FocusRingWidth;

    void OnDraw(Canvas& canvas, const Rect& area) override;

private:
    void DrawSprite(Canvas& canvas, const Rect& area) const;
    void DrawShape(Canvas& canvas, const Rect& area, float inset) const;
};

} // namespace Platform::UI
