#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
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

int RasterPixels(float units, float pixelsPerUnit, float scale) {
    const float pixels = units * pixelsPerUnit * QuantizedScale(scale);
    return std::isfinite(pixels) ? std::clamp(static_cast<int>(std::ceil(pixels - 1e-3f)), 1, kMaxRasterPixels) : 1;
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

void SpriteRenderer::DrawWorld(const WorldDrawContext& context) {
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
    const Image* image = sprite->Pixels(context.art, context.canvas, RasterPixels(local.width, pixelsPerUnit, scaleX),
                                        RasterPixels(local.height, pixelsPerUnit, scaleY), color);
    if (!image) {
        return;
    }
    // Image rows run downwards from the rectangle's top edge.
    const Affine imageToLocal = Affine::Translation(local.XMin(), local.YMax()) *
                                Affine::Scaling(local.width / static_cast<float>(image->Width()),
                                                -local.height / static_cast<float>(image->Height()));
    material.Draw(SpriteDraw{context.canvas, *image, context.worldToCanvas, toCanvas * imageToLocal, Bounds(),
                             std::min(color.a, 1.0f)});
}

} // namespace Platform
