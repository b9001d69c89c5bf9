/*
 * Makes sprites from a fixed image or from drawable art and supplies the pixels to show for them.
 * The factories replace unusable sizes and scales with defaults, so bad input still gives a
 * sprite. Pixels() then goes by whether an image is held: it tints that image, or has the cache
 * rasterise the art.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Log.h"
#include "platform/render/ArtCache.h"

#include <cmath>

namespace Platform {

namespace {

// Image sprites are told apart in the tint cache by an id that is never reused.
std::string NextImageId() {
    static long next = 0;
    return "image#" + std::to_string(++next);
}

bool ValidSize(Vector2 size) { return IsFinite(size) && size.x > 0 && size.y > 0; }

} // namespace

Sprite::Sprite(Art art_, std::shared_ptr<const Image> image_, Vector2 size_, Vector2 pivot_)
    : art(std::move(art_)), image(std::move(image_)), size(size_), pivot(pivot_) {}

std::shared_ptr<const Sprite> Sprite::FromImage(std::shared_ptr<const Image> image, float pixelsPerUnit,
                                                Vector2 pivot) {
    if (!image) {
        Log::Error("A sprite was made without an image; it draws nothing");
        // With neither an image nor a draw function, Pixels() returns nullptr for this sprite, and
        // IsArt() is true.
        return std::make_shared<const Sprite>(Art{NextImageId(), nullptr}, nullptr, Vector2{1, 1}, pivot);
    }
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        Log::Warning("Sprite pixels per unit " + std::to_string(pixelsPerUnit) + " ignored; using 100");
        pixelsPerUnit = 100.0f;
    }
    // A 200 x 50 image at 100 pixels per unit measures 2 x 0.5 world units. Worked out before the
    // image is moved from below.
    const Vector2 size{static_cast<float>(image->Width()) / pixelsPerUnit,
                       static_cast<float>(image->Height()) / pixelsPerUnit};
    return std::make_shared<const Sprite>(Art{NextImageId(), nullptr}, std::move(image), size, pivot);
}

std::shared_ptr<const Sprite> Sprite::FromArt(Art art, Vector2 size, Vector2 pivot) {
    if (!ValidSize(size)) {
        Log::Warning("Sprite " + art.id + " has no area; using 1 x 1 world units");
        size = {1, 1};
    }
    return std::make_shared<const Sprite>(std::move(art), nullptr, size, pivot);
}

const Image* Sprite::Pixels(ArtCache& cache, Canvas& target, int width, int height, const Color& tint,
                            const std::optional<PixelRect>& part) const {
    // width, height and part are ignored here, so the caller must scale by the size of the image
    // it gets back.
    if (image) {
        return &cache.Tinted(target, art.id, *image, tint);
    }
    if (!art.draw) {
        return nullptr;
    }
    return cache.Get(target, art, width, height, tint, part);
}

} // namespace Platform
