#pragma once

#include "platform/backends/native/CairoTouchedArea.h"
#include "platform/backends/native/CoverageMask.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Affine.h"
#include "platform/render/Canvas.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// The clip in device pixels, as far as one rectangle can say it.
struct DeviceClip {
    enum class Kind {
        None,      // nothing clipped
        Rectangle, // exactly the pixels of rectangle (which may be empty)
        Complex,   // any other shape, or a rectangle with fractional edges
    };
    Kind kind = Kind::None;
    int x = 0, y = 0, width = 0, height = 0;
};

// The Canvas drawn by Cairo: the native window's frame, headless screenshots and rasterised
// artwork. Like the HTML canvas it ignores non-finite arguments and draws nothing under a
// singular transform (Cairo itself would stop drawing for good on either).
class CairoCanvas final : public Canvas {
public:
    // Draws into target, a Cairo image surface, which it references for its own lifetime.
    explicit CairoCanvas(cairo_surface_t* target);
    // A transparent offscreen canvas of width × height pixels (at least 1 × 1).
    static std::unique_ptr<CairoCanvas> CreateOffscreen(int width, int height);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_surface_t* Surface() const { return surface; }
    // Writes the pixels drawn so far; false (and a log line) when the file cannot be written.
    bool WritePng(const std::string& path);
    // The straight (not premultiplied) colour of one pixel, for tests and screenshots.
    Color ReadPixel(int x, int y);

    // The current transform; none while it is singular and nothing draws.
    std::optional<Affine> DrawingTransform() const;
    DeviceClip CurrentDeviceClip() const;
    // With tracking on, Fill, Stroke, FillText and the image draws grow a device-pixel box
    // that holds every pixel they may have changed; TakeTouchedArea hands it over and empties it.
    void TrackTouchedArea(bool on) { touched.SetTracking(on); }
    Platform::Rect TakeTouchedArea() { return touched.Take(); }

    int Width() const override;
    int Height() const override;

    void Save() override;
    void Restore() override;

    void Translate(float x, float y) override;
    void Rotate(float radians) override;
    void Scale(float sx, float sy) override;
    void Transform(float a, float b, float c, float d, float e, float f) override;
    void SetTransform(float a, float b, float c, float d, float e, float f) override;

    void SetGlobalAlpha(float alpha) override;
    float GlobalAlpha() const override { return state.alpha; }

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
    std::unique_ptr<Image> CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w, int h) override;

private:
    struct Paint {
        bool isGradient = false;
        Color color{0, 0, 0, 1};
        Gradient gradient;
    };
    struct State {
        Paint fill;
        Paint stroke;
        float alpha = 1.0f;
        float lineWidth = 1.0f;
        float fontSize = 10.0f;
        FontWeight weight = FontWeight::Regular;
        TextAlign align = TextAlign::Left;
        TextBaseline baseline = TextBaseline::Alphabetic;
        bool singular = false; // the transform maps everything to a line or a point
        bool clipped = false;
    };

    void ApplyMatrix(const cairo_matrix_t& matrix);
    // Fills or strokes a long path of straight lines through the coverage mask; false, having
    // drawn nothing, for any other path.
    bool DrawLongPath(bool stroke);
    // Appends polygon, in user space, to points in device pixels, and its end to ends.
    void AddInDevice(std::span<const Vector2> polygon, std::vector<Vector2>& points, std::vector<size_t>& ends) const;
    // Lays the current source on through the coverage of the polygons (finite device pixels;
    // each ends where ends says), within the clip.
    void PaintCoverage(const std::vector<Vector2>& points, const std::vector<size_t>& ends);
    void SetSource(const Paint& paint, float alpha);
    bool CanDraw() const { return !state.singular; }
    float FontSize() const; // the font size to lay out at, in user units

    cairo_surface_t* surface;
    cairo_t* cr;
    State state;
    std::vector<State> saved;
    // Straight segments drawn one after another into the path, lately and at most: only a path
    // with a long run may take the coverage mask's way (the path itself, as Cairo's, outlives a
    // Restore).
    size_t lineRun = 0, longestLineRun = 0;
    // Kept from one long path to the next, so that a redrawn graph allocates nothing.
    CoverageMask coverage;
    std::vector<uint8_t> alphaBytes;
    CairoTouchedArea touched;
};

} // namespace Platform
