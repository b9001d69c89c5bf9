/*
 * Builds linear and radial gradients and supplies the default way to resample an image through
 * CreateImage.
 */
#include "platform/render/Canvas.h"

namespace Platform {

Gradient Gradient::Linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops) {
    return {Kind::Linear, x0, y0, 0, x1, y1, 0, std::move(stops)};
}

Gradient Gradient::Radial(float x0, float y0, float r0, float x1, float y1, float r1, std::vector<GradientStop> stops) {
    return {Kind::Radial, x0, y0, r0, x1, y1, r1, std::move(stops)};
}

std::unique_ptr<Image> Canvas::CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w, int h) {
    return CreateImage(w, h, [&](Canvas& canvas) {
        const Affine& m = imageToCopy;
        // Replaces the transform rather than multiplying it; with the image drawn at its own size
        // from the origin, the matrix takes image pixels straight to the copy's.
        canvas.SetTransform(m.a, m.b, m.c, m.d, m.e, m.f);
        canvas.DrawImage(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
    });
}

} // namespace Platform
