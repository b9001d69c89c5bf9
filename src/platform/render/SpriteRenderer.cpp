#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/PixelSnap.h"
#include "platform/render/SpriteDraw.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr int kMaxRasterPixels = 4096;

// Scales other than 1 are rasterised at the next step of 2^(1/4) up, so that a sprite whose
// scale animates reuses a few cached rasters instead of drawing its art every frame.
float QuantizedScale(float scale) {
    constexpr float tolerance = 1e-3f;
    return std::exp2(std::ceil(4.0f * std::log2(scale) - tolerance) / 4.0f);
}

// Rounded rather than raised: a sprite shown at its own size then has a raster of exactly that
// size, which sits on whole pixels.
int RasterPixels(float units, float pixelsPerUnit, float scale) {
    const float pixels = units * pixelsPerUnit * QuantizedScale(scale);
    return std::isfinite(pixels)
               ? std::clamp(static_cast<int>(std::lround(std::min(pixels, 1e9f))), 1, kMaxRasterPixels)
               : 1;
}

// Image pixels (origin top-left, y down) of an image of width × height to canvas pixels.
Affine ImageToCanvas(const Affine& localToCanvas, const Rect& local, int width, int height) {
    // Image rows run downwards from the rectangle's top edge.
    return localToCanvas * Affine::Translation(local.XMin(), local.YMax()) *
           Affine::Scaling(local.width / static_cast<float>(width), -local.height / static_cast<float>(height));
}

// For a raster of width × height snapped onto the canvas: the part of it that the canvas shows,
// nullopt for all of it.
std::optional<PixelRect> VisiblePart(const Affine& snapped, int width, int height, const Canvas& canvas) {
    // snapped maps whole image pixels onto whole canvas pixels, so this is exact.
    const Vector2 p = snapped.Apply({0, 0});
    const Vector2 q = snapped.Apply({static_cast<float>(width), static_cast<float>(height)});
    const float left = std::max(std::min(p.x, q.x), 0.0f);
    const float top = std::max(std::min(p.y, q.y), 0.0f);
    const float right = std::min(std::max(p.x, q.x), static_cast<float>(canvas.Width()));
    const float bottom = std::min(std::max(p.y, q.y), static_cast<float>(canvas.Height()));
    if (!(right > left && bottom > top)) {
        return PixelRect{};
    }
    const Affine back = snapped.Inverse();
    const Vector2 a = back.Apply({left, top});
    const Vector2 b = back.Apply({right, bottom});
    const PixelRect visible{
        static_cast<int>(std::lround(std::min(a.x, b.x))), static_cast<int>(std::lround(std::min(a.y, b.y))),
        static_cast<int>(std::lround(std::abs(b.x - a.x))), static_cast<int>(std::lround(std::abs(b.y - a.y)))};
    if (visible == PixelRect{0, 0, width, height}) {
        return std::nullopt;
    }
    return visible;
}

} // namespace

Vector2 SpriteRenderer::Size() const {
    if (stretchedSize) {
        return *stretchedSize;
    }
    return sprite ? sprite->Size() : Vector2{};
}

Rect SpriteRenderer::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 pivot = sprite ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::Bounds() const {
    const Affine toWorld = Affine::FromMatrix(GetGameObject().LocalToWorld());
    const Rect r = LocalRect();
    const Vector2 corners[] = {toWorld.Apply({r.XMin(), r.YMin()}), toWorld.Apply({r.XMax(), r.YMin()}),
                               toWorld.Apply({r.XMin(), r.YMax()}), toWorld.Apply({r.XMax(), r.YMax()})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool SpriteRenderer::ChangedSinceDrawn() const {
    return Drawable::ChangedSinceDrawn() || material.Revision() != drawnMaterial;
}

void SpriteRenderer::DrawWorld(const WorldDrawContext& context) {
    drawnMaterial = material.Revision();
    const Rect local = LocalRect();
    if (!sprite || !(local.width > 0 && local.height > 0) || !(color.a > 0)) {
        return;
    }
    const Affine toCanvas = context.worldToCanvas * Affine::FromMatrix(GetGameObject().LocalToWorld());
    const float pixelsPerUnit = std::sqrt(std::abs(context.worldToCanvas.Determinant()));
    if (toCanvas.Determinant() == 0.0f || !(pixelsPerUnit > 0)) {
        return;
    }
    const float scaleX = std::hypot(toCanvas.a, toCanvas.b) / pixelsPerUnit;
    const float scaleY = std::hypot(toCanvas.c, toCanvas.d) / pixelsPerUnit;
    const int width = RasterPixels(local.width, pixelsPerUnit, scaleX);
    const int height = RasterPixels(local.height, pixelsPerUnit, scaleY);
    // Only a sprite that shows part of its raster needs the snapped place before rasterising.
    std::optional<Affine> snapped;
    std::optional<PixelRect> part;
    if (rasterExtent == RasterExtent::Visible && sprite->IsArt()) {
        snapped = SnapToPixels(ImageToCanvas(toCanvas, local, width, height), width, height);
    }
    if (snapped) {
        part = VisiblePart(*snapped, width, height, context.canvas);
        if (part && (part->width <= 0 || part->height <= 0)) {
            return; // wholly off the canvas
        }
    }
    const Image* image = sprite->Pixels(context.art, context.canvas, width, height, color, part);
    if (!image) {
        return;
    }
    Affine imageToCanvas;
    if (part) {
        imageToCanvas = *snapped * Affine::Translation(static_cast<float>(part->x), static_cast<float>(part->y));
    } else {
        // An image sprite's pixels have a size of their own.
        const Affine wanted = ImageToCanvas(toCanvas, local, image->Width(), image->Height());
        if (SnapToPixels(wanted, image->Width(), image->Height())) {
            imageToCanvas = SteadyDraw(wanted, image->Width(), image->Height(), lastDrawn);
        } else {
            const TurnedCopy::Placed copy = turned.Place(context.art, context.canvas, *image, wanted);
            if (!copy.image) {
                return;
            }
            image = copy.image;
            imageToCanvas = copy.imageToCanvas;
        }
    }
    // A draw kept where it was keeps its bounds too, so that a material clipping by them stays.
    if (imageToCanvas != lastDrawn) {
        lastDrawn = imageToCanvas;
        drawnBounds = Bounds();
    }
    material.Draw(
        SpriteDraw{context.canvas, *image, context.worldToCanvas, imageToCanvas, drawnBounds, std::min(color.a, 1.0f)});
}

} // namespace Platform
