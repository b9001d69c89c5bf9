/*
 * Builds a sprite shader that clips the canvas to a band of the sprite's world bounds and then
 * draws the image. The property ids are looked up once, when the shader is made; the returned
 * closure reads the material's current values at each draw.
 */
#include "platform/render/ClipBandShader.h"

#include "platform/render/SpriteDraw.h"

namespace Platform {

Material::Shader ClipBandShader(BandAxis axis, std::string_view lowProperty, std::string_view highProperty) {
    const int lowId = Material::PropertyToId(lowProperty);
    const int highId = Material::PropertyToId(highProperty);
    return [axis, lowId, highId](const SpriteDraw& draw, const Material& material) {
        const float low = material.GetFloat(lowId, 0.0f);
        const float high = material.GetFloat(highId, 1.0f);
        // Written as a negation so that a NaN in either property also draws nothing.
        if (!(high > low)) {
            return;
        }
        // Across the band the clip reaches well past the sprite, so only the band's two edges cut.
        const Rect& b = draw.worldBounds;
        // For axis Y, low 0.25 and high 0.75 on bounds with y 0 and height 4 give a band from y 1,
        // 2 high.
        const Rect band = axis == BandAxis::Y
                              ? Rect{b.x - b.width, b.y + low * b.height, 3 * b.width, (high - low) * b.height}
                              : Rect{b.x + low * b.width, b.y - b.height, (high - low) * b.width, 3 * b.height};
        const Affine& w = draw.worldToCanvas;
        draw.canvas.Save();
        draw.canvas.SetTransform(w.a, w.b, w.c, w.d, w.e, w.f);
        draw.canvas.BeginPath();
        draw.canvas.Rect(band.x, band.y, band.width, band.height);
        draw.canvas.Clip();
        draw.canvas.BeginPath();
        draw.DrawImage();
        draw.canvas.Restore();
    };
}

} // namespace Platform
