/*
 * Draws on a browser 2D context that is known here only by an integer handle, and keeps the size
 * and global alpha on this side so they are answered without asking the page. The constructor is
 * private, so a canvas begins in ForPage or in the class's own members. A WebImage wraps one such
 * canvas as its pixels and passes on that canvas's size and handle, which is how an image can be
 * the source of a later draw.
 */
#pragma once

#include "platform/render/Canvas.h"

#include <vector>

namespace Platform {

// The Canvas on a browser 2D context: the page's canvas, or an offscreen one that holds a
// rasterised image. Every call goes straight to the context (the page's SpiritWeb.canvas
// keeps the contexts by handle); text uses the page's fonts.
class WebCanvas final : public Canvas {
public:
    // The page's canvas, whose pixel size the backend keeps in step with the viewport.
    static std::unique_ptr<WebCanvas> ForPage(int width, int height);
    ~WebCanvas() override;
    // A copy would name the same context by the same handle, and the destructor would then run
    // twice for it; ownership moves by unique_ptr instead.
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // A browser canvas drops its pixels and resets its context state when its width or height is
    // assigned, so draw the frame again after a change of size.
    void Resize(int width, int height);
    int Handle() const { return handle; }

    int Width() const override { return width; }
    int Height() const override { return height; }

    void Save() override;
    void Restore() override;
    void Translate(float x, float y) override;
    void Rotate(float radians) override;
    void Scale(float sx, float sy) override;
    void Transform(float a, float b, float c, float d, float e, float f) override;
    void SetTransform(float a, float b, float c, float d, float e, float f) override;
    void SetGlobalAlpha(float alpha) override;
    // Answers from the copy kept here, so every change of the context's alpha has to go through
    // this class or the two drift apart.
    float GlobalAlpha() const override { return alpha; }

    void BeginPath() override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) override;
    void QuadraticCurveTo(float cx, float cy, float x, float y) override;
    void Arc(float x, float y, float radius, float startAngle, float endAngle, bool counterClockwise = false) override;
    void Ellipse(float x, float y, float radiusX, float radiusY) override;
    void Rect(float x, float y, float w, float h) override;
    void RoundRect(float x, float y, float w, float h, float radius) override;
    void ClosePath() override;

    void SetFillColor(const Color& color) override;
    void SetFillGradient(const Gradient& gradient) override;
    void SetStrokeColor(const Color& color) override;
    void SetStrokeGradient(const Gradient& gradient) override;
    void SetLineWidth(float width) override;
    void Fill() override;
    void Stroke() override;
    void Clip() override;
    void Clear(const Color& color) override;
    void ClearRect(const PixelRect& area, const Color& color) override;

    void DrawImage(const Image& image, float x, float y, float w, float h) override;
    void DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                         float h) override;

    void SetFont(float sizePixels, FontWeight weight = FontWeight::Regular) override;
    void SetTextAlign(TextAlign align) override;
    void SetTextBaseline(TextBaseline baseline) override;
    void FillText(std::string_view utf8, float x, float y) override;
    float MeasureText(std::string_view utf8) override;

    std::unique_ptr<Image> CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                       ImageOpacity opacity = ImageOpacity::Transparent) override;
    std::unique_ptr<Image> CreateTintedImage(const Image& image, const Color& tint) override;

private:
    WebCanvas(int handle, int width, int height);
    void SetStyle(bool fill, const Color& color);
    void SetGradient(bool fill, const Gradient& gradient);

    int handle;
    int width;
    int height;
    // 1 is also the globalAlpha of a new 2D context, so both sides agree before the first call.
    float alpha = 1.0f;
    // The browser's save and restore cover globalAlpha too, so alpha has to go back along with the
    // context at a Restore.
    std::vector<float> savedAlpha;
};

// Pixels on an offscreen browser canvas, drawn by WebCanvas::DrawImage.
class WebImage final : public Image {
public:
    // pixels must not be null, since the size and handle getters use it unchecked. The opacity is
    // the creator's word for it; the pixels are not examined here.
    WebImage(std::unique_ptr<WebCanvas> pixels, ImageOpacity opacity)
        : canvas(std::move(pixels)), opaque(opacity == ImageOpacity::Opaque) {}
    int Width() const override { return canvas->Width(); }
    int Height() const override { return canvas->Height(); }
    bool Opaque() const override { return opaque; }
    int Handle() const { return canvas->Handle(); }

private:
    // The sole owner of the pixels: a handle taken from this image should not be kept beyond the
    // image's life.
    std::unique_ptr<WebCanvas> canvas;
    bool opaque;
};

} // namespace Platform
