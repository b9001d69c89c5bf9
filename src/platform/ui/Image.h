#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Platform {
class Image;
}

namespace Platform::UI {

// A rectangle of colour (rounded, with an optional outline), a picture, or artwork drawn by a
// callback, filling the object's rectangle.
class Image : public Graphic {
public:
    // Draws only from its arguments and what it holds, which stays as it was made: a new
    // drawing is a new artwork set.
    using Artwork = std::function<void(Canvas& canvas, const Rect& area, const Color& color)>;
    // An artwork that counts how often it was set, which tells a drawing that may differ.
    class ArtworkSlot {
    public:
        ArtworkSlot& operator=(Artwork art) {
            draw = std::move(art);
            ++sets;
            return *this;
        }
        explicit operator bool() const { return static_cast<bool>(draw); }
        void operator()(Canvas& canvas, const Rect& area, const Color& color) const { draw(canvas, area, color); }
        long Sets() const { return sets; }

    private:
        Artwork draw;
        long sets = 0;
    };

    // Drawn instead of the fill when set; the canvas cannot tint pictures, so only the colour's
    // alpha applies to it.
    const Platform::Image* Sprite = nullptr;
    bool PreserveAspect = false;
    // Drawn instead of the fill when set (and no sprite is), with the drawn colour.
    ArtworkSlot Draw;

    float CornerRadius = 0.0f;
    Color OutlineColor{0, 0, 0, 0};
    float OutlineWidth = 0.0f;
    Color FocusRingColor = Theme::Default().Accent;
    float FocusRingWidth = Theme::Default().FocusRingWidth;

    void OnDraw(Canvas& canvas, const Rect& area) override;

protected:
    bool StateAsKept() const override { return kept == CurrentLook(); }
    void KeepState() override { kept = CurrentLook(); }

private:
    struct Look {
        uint64_t sprite; // its id, 0 for none
        bool preserveAspect;
        long artworkSets;
        float cornerRadius;
        Color outlineColor;
        float outlineWidth;
        Color focusRingColor;
        float focusRingWidth;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    std::optional<Look> kept;
    void DrawSprite(Canvas& canvas, const Rect& area) const;
    void DrawShape(Canvas& canvas, const Rect& area, float inset) const;
};

} // namespace Platform::UI
