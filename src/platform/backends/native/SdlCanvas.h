#pragma once

#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlImage.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace Platform {

// The native window's canvas when an SDL_Renderer draws the frame (on the GPU where there is
// one). Images this canvas made are blitted as textured quads under the full transform, with
// the global alpha and a clip of one pixel-aligned rectangle. Everything else, and images
// under any other clip, Cairo draws into a frame-sized transparent overlay with the same
// state; each touched part of it is uploaded and blended just before an image would cover it
// and at Finish, so the frame composes in drawing order as a CairoCanvas would draw it.
// Where the renderer has render targets, frames are drawn into a texture that keeps them, so
// that a frame may redraw only what changed; Show copies it to the window.
class SdlCanvas final : public Canvas {
public:
    // Draws frames of width × height pixels with renderer, which must outlive this canvas;
    // nullptr (and a log line) when the renderer cannot hold the overlay.
    static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, int width, int height);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // A new frame size, between frames; false (and a log line) when it cannot be had.
    bool Resize(int width, int height);
    // Drawing from now on goes into the kept frame, where there is one.
    void BeginFrame();
    // Blends what the overlay still holds: the frame is complete.
    void Finish();
    // Puts the frame on the window, for SDL_RenderPresent (drawn there already without a kept one).
    void Show();
    // The kept frame; nullptr where the renderer has no render targets.
    SDL_Texture* FrameTexture() const { return frameTexture; }
    bool KeepsPixels() const override { return frameTexture != nullptr; }

    int Width() const override { return overlay->Width(); }
    int Height() const override { return overlay->Height(); }

    void Save() override { overlay->Save(); }
    void Restore() override { overlay->Restore(); }

    void Translate(float x, float y) override { overlay->Translate(x, y); }
    void Rotate(float radians) override { overlay->Rotate(radians); }
    void Scale(float sx, float sy) override { overlay->Scale(sx, sy); }
    void Transform(float a, float b, float c, float d, float e, float f) override {
        overlay->Transform(a, b, c, d, e, f);
    }
    void SetTransform(float a, float b, float c, float d, float e, float f) override {
        overlay->SetTransform(a, b, c, d, e, f);
    }

    void SetGlobalAlpha(float alpha) override { overlay->SetGlobalAlpha(alpha); }
    float GlobalAlpha() const override { return overlay->GlobalAlpha(); }

    void BeginPath() override { overlay->BeginPath(); }
    void MoveTo(float x, float y) override { overlay->MoveTo(x, y); }
    void LineTo(float x, float y) override { overlay->LineTo(x, y); }
    void BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) override {
        overlay->BezierCurveTo(c1x, c1y, c2x, c2y, x, y);
    }
    void QuadraticCurveTo(float cx, float cy, float x, float y) override { overlay->QuadraticCurveTo(cx, cy, x, y); }
    void Arc(float x, float y, float radius, float startAngle, float endAngle, bool counterClockwise = false) override {
        overlay->Arc(x, y, radius, startAngle, endAngle, counterClockwise);
    }
    void Ellipse(float x, float y, float radiusX, float radiusY) override { overlay->Ellipse(x, y, radiusX, radiusY); }
    void Rect(float x, float y, float w, float h) override { overlay->Rect(x, y, w, h); }
    void RoundRect(float x, float y, float w, float h, float radius) override {
        overlay->RoundRect(x, y, w, h, radius);
    }
    void ClosePath() override { overlay->ClosePath(); }

    void SetFillColor(const Color& color) override { overlay->SetFillColor(color); }
    void SetFillGradient(const Gradient& gradient) override { overlay->SetFillGradient(gradient); }
    void SetStrokeColor(const Color& color) override { overlay->SetStrokeColor(color); }
    void SetStrokeGradient(const Gradient& gradient) override { overlay->SetStrokeGradient(gradient); }
    void SetLineWidth(float width) override { overlay->SetLineWidth(width); }

    void Fill() override;
    void Stroke() override;
    void Clip() override { overlay->Clip(); }
    void Clear(const Color& color) override;
    void ClearRect(const PixelRect& area, const Color& color) override;

    void DrawImage(const Image& image, float x, float y, float w, float h) override;
    void DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                         float h) override;

    void SetFont(float sizePixels, FontWeight weight = FontWeight::Regular) override {
        overlay->SetFont(sizePixels, weight);
    }
    void SetTextAlign(TextAlign align) override { overlay->SetTextAlign(align); }
    void SetTextBaseline(TextBaseline baseline) override { overlay->SetTextBaseline(baseline); }
    void FillText(std::string_view utf8, float x, float y) override;
    float MeasureText(std::string_view utf8) override { return overlay->MeasureText(utf8); }

    std::unique_ptr<Image> CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                       ImageOpacity opacity = ImageOpacity::Transparent) override;
    std::unique_ptr<Image> CreateTintedImage(const Image& image, const Color& tint) override;
    std::unique_ptr<Image> CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w, int h) override;

private:
    explicit SdlCanvas(std::shared_ptr<SdlImage::Host> host);

    // Takes what the overlay's last drawing touched into pending.
    void CollectOverlay();
    bool OverlapsPending(const SDL_Rect& area) const;
    // Uploads and blends every pending part of the overlay, then clears it there.
    void FlushOverlay();
    void DiscardOverlay();
    void ApplyClip(const SDL_Rect* clip);
    void SetTarget(SDL_Texture* texture);
    // The image drawn by Cairo into the overlay instead.
    void DrawInOverlay(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w, float h);

    std::shared_ptr<SdlImage::Host> host;
    std::unique_ptr<CairoCanvas> overlay;
    SDL_Texture* overlayTexture = nullptr;
    SDL_Texture* frameTexture = nullptr;
    // Disjoint parts of the overlay drawn since it was last blended, in device pixels.
    std::vector<SDL_Rect> pending;
    std::vector<unsigned char> straight; // scratch for unpremultiplied uploads
    bool clipApplied = false;
    SDL_Rect appliedClip{};
};

} // namespace Platform
