#pragma once

#include "platform/math/Rect.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/TurnedCopy.h"

#include <memory>
#include <optional>

namespace Platform {

// How much of a sprite's art is rasterised: all of it, or only what the canvas shows.
enum class RasterExtent { Whole, Visible };

// Draws a sprite at its object's transform, tinted by a colour (alpha included), through its
// own material. Art shown unrotated (or turned by quarter turns) at its own size is rasterised
// at the exact device size and drawn on whole pixels, so that the canvas copies it; any other
// draw is made a turned copy (TurnedCopy), also copied on whole pixels.
class SpriteRenderer : public Drawable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { Change(sprite, std::move(value)); }

    // Multiplies the sprite's colours; its alpha multiplies the opacity.
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Change(color, value); }

    // This renderer's own material: setting a property here affects no other renderer.
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(Material value) {
        material = std::move(value);
        MarkChanged();
    }

    // The drawn size in the object's local units before its scale: the sprite's size unless
    // SetSize stretched it; zero without a sprite.
    Vector2 Size() const;
    void SetSize(Vector2 size) { Change(stretchedSize, size); }
    void ResetSize() { Change(stretchedSize, std::nullopt); }

    // The drawn sprite's axis-aligned extent in world units.
    Rect Bounds() const;

    // Visible: only the part of the art that the canvas shows is rasterised (while the sprite
    // sits on whole pixels), for a large still picture such as a background that reaches past
    // the screen. Not for a sprite that moves: each position would need a raster of its own.
    RasterExtent GetRasterExtent() const { return rasterExtent; }
    void SetRasterExtent(RasterExtent value) { Change(rasterExtent, value); }

    void DrawWorld(const WorldDrawContext& context) override;
    // Also when a property of its material changed.
    bool ChangedSinceDrawn() const override;

private:
    // The sprite's rectangle in local units, y up, pivot at the origin.
    Rect LocalRect() const;

    std::shared_ptr<const Sprite> sprite;
    Color color;
    Material material;
    long drawnMaterial = -1; // the material's Revision() when last drawn
    std::optional<Vector2> stretchedSize;
    RasterExtent rasterExtent = RasterExtent::Whole;
    std::optional<Affine> lastDrawn; // where the sprite was last drawn; see SteadyDraw
    TurnedCopy turned;               // for a sprite turned, squashed or scaled
    Rect drawnBounds;                // its world bounds then
};

} // namespace Platform
