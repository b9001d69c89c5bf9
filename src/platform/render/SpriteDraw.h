#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Affine.h"
#include "platform/render/Canvas.h"

namespace Platform {

// One sprite about to be drawn, as a material's shader sees it.
struct SpriteDraw {
    Canvas& canvas;
    const Image& image;
    // World units to canvas pixels (the camera).
    Affine worldToCanvas;
    // Image pixels (origin top-left, y down) to canvas pixels: the renderer's transform.
    Affine imageToCanvas;
    // The drawn sprite's axis-aligned extent in world units.
    Rect worldBounds;
    float alpha = 1.0f;

    // The plain draw: the image under imageToCanvas with alpha, inside whatever clip is set.
    void DrawImage() const {
        canvas.SetTransform(imageToCanvas.a, imageToCanvas.b, imageToCanvas.c, imageToCanvas.d, imageToCanvas.e,
                            imageToCanvas.f);
        canvas.SetGlobalAlpha(alpha);
        canvas.DrawImage(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
    }
};

} // namespace Platform
