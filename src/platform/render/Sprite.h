#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Art.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform {

// A picture with a size in world units and a pivot: either a fixed image shown at some
// pixels per unit, or vector art rasterised for the size it is drawn at.
class Sprite {
public:
    // image shown at pixelsPerUnit image pixels per world unit. pivot is the fraction of the
    // size, from the bottom-left corner, that sits on the renderer's origin.
    static std::shared_ptr<const Sprite> FromImage(std::shared_ptr<const Image> image, float pixelsPerUnit = 100.0f,
                                                   Vector2 pivot = {0.5f, 0.5f});
    // art of size world units.
    static std::shared_ptr<const Sprite> FromArt(Art art, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

    // World units, y up.
    Vector2 Size() const { return size; }
    Vector2 Pivot() const { return pivot; }
    const std::string& Name() const { return art.id; }

    // The pixels to show at about width × height device pixels, tinted: the image itself, or
    // the art rasterised through the cache (only part of that raster, with part). nullptr when
    // there is nothing to draw.
    const Image* Pixels(ArtCache& cache, Canvas& target, int width, int height, const Color& tint,
                        const std::optional<PixelRect>& part = std::nullopt) const;
    // Vector art, rasterised for the size it is drawn at; otherwise a fixed image.
    bool IsArt() const { return !image; }

    Sprite(Art art, std::shared_ptr<const Image> image, Vector2 size, Vector2 pivot);

private:
    Art art;                            // for an image sprite: only a unique id
    std::shared_ptr<const Image> image; // nullptr for art
    Vector2 size;
    Vector2 pivot;
};

} // namespace Platform
