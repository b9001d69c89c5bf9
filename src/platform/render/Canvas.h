#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Color.h"
#include "platform/render/PixelRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Pixels that a Canvas can draw: rasterised artwork or a decoded picture. Made by the canvas
// backend that draws it (CreateImage), so each backend keeps its own pixel format.
class Image {
public:
    Image() : id(++lastId) {}
    virtual ~Image() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Whether every pixel is fully opaque, so that whatever lies beneath it does not show.
    virtual bool Opaque() const { return false; }
    // Unique in the process: an image made later never has an earlier one's id, even where it
    // takes the earlier one's address.
    uint64_t Id() const { return id; }

private:
    static inline uint64_t lastId = 0;
    const uint64_t id;
};

struct GradientStop {
    float offset; // 0 to 1 along the gradient
    Color color;
};

// A linear gradient from (x0, y0) to (x1, y1), or a radial one between the circles
// (x0, y0, r0) and (x1, y1, r1), in the canvas coordinates in force when it is used.
struct Gradient {
    enum class Kind { Linear, Radial };
    Kind kind = Kind::Linear;
    float x0 = 0, y0 = 0, r0 = 0;
    float x1 = 0, y1 = 0, r1 = 0;
    std::vector<GradientStop> stops;

    static Gradient Linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops);
    static Gradient Radial(float x0, float y0, float r0, float x1, float y1, float r1, std::vector<GradientStop> stops);
};

// Whether a rasterised image may hold transparent pixels. An opaque one starts black and keeps
// no alpha, so drawing it is a copy rather than a blend; only for art that covers every pixel.
enum class ImageOpacity { Transparent, Opaque };

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Alphabetic, Top, Middle, Bottom };
enum class FontWeight { Regular, Medium, Bold };

// A 2D drawing surface in the manner of the HTML canvas: pixels with the origin at the
// top-left corner and y down, a current transform, a current path, and a state stack.
// Natively Cairo draws it; in the browser the page's own 2D context does.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // State: transform, fill and stroke, line width, alpha, font, text alignment, clip.
    virtual void Save() = 0;
    virtual void Restore() = 0;

    virtual void Translate(float x, float y) = 0;
    virtual void Rotate(float radians) = 0;
    virtual void Scale(float sx, float sy) = 0;
    // Multiplies the current transform by [a c e; b d f; 0 0 1], as the HTML canvas does.
    virtual void Transform(float a, float b, float c, float d, float e, float f) = 0;
    virtual void SetTransform(float a, float b, float c, float d, float e, float f) = 0;
    void ResetTransform() { SetTransform(1, 0, 0, 1, 0, 0); }

    // Multiplies into every later drawing, 0 to 1.
    virtual void SetGlobalAlpha(float alpha) = 0;
    virtual float GlobalAlpha() const = 0;

    virtual void BeginPath() = 0;
    virtual void MoveTo(float x, float y) = 0;
    virtual void LineTo(float x, float y) = 0;
    virtual void BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) = 0;
    virtual void QuadraticCurveTo(float cx, float cy, float x, float y) = 0;
    // Angles in radians, clockwise on screen (y down) unless counterClockwise.
    virtual void Arc(float x, float y, float radius, float startAngle, float endAngle,
                     bool counterClockwise = false) = 0;
    virtual void Ellipse(float x, float y, float radiusX, float radiusY) = 0;
    virtual void Rect(float x, float y, float w, float h) = 0;
    virtual void RoundRect(float x, float y, float w, float h, float radius) = 0;
    virtual void ClosePath() = 0;

    virtual void SetFillColor(const Color& color) = 0;
    virtual void SetFillGradient(const Gradient& gradient) = 0;
    virtual void SetStrokeColor(const Color& color) = 0;
    virtual void SetStrokeGradient(const Gradient& gradient) = 0;
    virtual void SetLineWidth(float width) = 0;

    virtual void Fill() = 0;
    virtual void Stroke() = 0;
    // Intersects the clip region with the current path.
    virtual void Clip() = 0;

    void FillRect(float x, float y, float w, float h) {
        BeginPath();
        Rect(x, y, w, h);
        Fill();
    }
    // Fills the whole surface with color, ignoring transform, alpha and clip.
    virtual void Clear(const Color& color) = 0;
    // Sets the pixels of area to color, ignoring transform and alpha.
    virtual void ClearRect(const PixelRect& area, const Color& color) = 0;
    // Whether what was drawn stays from one frame to the next, so that a frame may redraw
    // only what changed.
    virtual bool KeepsPixels() const { return true; }

    // Draws image scaled into the rectangle (x, y, w, h) under the current transform and alpha.
    virtual void DrawImage(const Image& image, float x, float y, float w, float h) = 0;
    // Draws the part (sx, sy, sw, sh) of image, in image pixels, into (x, y, w, h).
    virtual void DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                                 float h) = 0;

    // Text in the app's font family, size in pixels of the current transform.
    virtual void SetFont(float sizePixels, FontWeight weight = FontWeight::Regular) = 0;
    virtual void SetTextAlign(TextAlign align) = 0;
    virtual void SetTextBaseline(TextBaseline baseline) = 0;
    virtual void FillText(std::string_view utf8, float x, float y) = 0;
    // Advance width of the text in the current font, in pixels of the current transform.
    virtual float MeasureText(std::string_view utf8) = 0;

    // Rasterises artwork once: draw runs on a fresh canvas of w × h pixels, transparent (or black
    // and opaque), and the result can be drawn on this canvas any number of times.
    virtual std::unique_ptr<Image> CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                               ImageOpacity opacity = ImageOpacity::Transparent) = 0;
    // A copy of image with every pixel's colour multiplied by tint's red, green and blue (its
    // alpha is ignored). nullptr where the backend cannot tint; the caller then draws untinted.
    virtual std::unique_ptr<Image> CreateTintedImage(const Image& /*image*/, const Color& /*tint*/) { return nullptr; }
    // A w × h copy of image drawn under imageToCopy (image pixels to the copy's), bilinearly, on
    // a transparent ground: what CreateImage makes drawing image so, which this does by default.
    // A backend that can resample faster than it draws does so itself.
    virtual std::unique_ptr<Image> CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w, int h);

    // Runs draw, with the canvas state saved around it, and begins a new path. The caller
    // promises that draw draws the same whenever key and version are the same as at an earlier
    // call: a canvas that records (the renderer's) then keeps what it recorded in the last frame
    // instead of running draw, as long as the state it would start from is the same too. For
    // drawing that costs more to record than to compare, such as a graph of many points.
    virtual void DrawCached(const void* /*key*/, long /*version*/, const std::function<void(Canvas&)>& draw) {
        Save();
        draw(*this);
        Restore();
        BeginPath();
    }
};

} // namespace Platform
