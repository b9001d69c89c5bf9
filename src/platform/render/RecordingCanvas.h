#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/DisplayList.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

// A Canvas that draws nothing: each fill, stroke, text, image and clear goes into a
// DisplayList with the state it draws with and a box of the device pixels it may change, to
// be drawn onto the real canvas afterwards, where and when needed. Text is measured and
// images are made by the real canvas, the target.
class RecordingCanvas final : public Canvas {
public:
    // Starts recording a frame of target's size into list (emptied first). last: the list
    // recorded the frame before (of the same size), whose cached drawing may be kept.
    void Begin(Canvas& target, DisplayList& list, const DisplayList* last = nullptr);
    // Operations recorded from now on belong to the group of key.
    void BeginGroup(const void* key);

    int Width() const override { return list->Width(); }
    int Height() const override { return list->Height(); }

    void Save() override { saved.push_back(state); }
    void Restore() override;

    void Translate(float x, float y) override { Transform(1, 0, 0, 1, x, y); }
    void Rotate(float radians) override;
    void Scale(float sx, float sy) override { Transform(sx, 0, 0, sy, 0, 0); }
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
    void Clear(const Color& color) override { ClearRect(list->Frame(), color); }
    void ClearRect(const PixelRect& area, const Color& color) override;

    void DrawImage(const Image& image, float x, float y, float w, float h) override;
    void DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                         float h) override;

    void SetFont(float sizePixels, FontWeight weight = FontWeight::Regular) override;
    void SetTextAlign(TextAlign align) override { state.align = align; }
    void SetTextBaseline(TextBaseline baseline) override { state.baseline = baseline; }
    void FillText(std::string_view utf8, float x, float y) override;
    float MeasureText(std::string_view utf8) override;

    std::unique_ptr<Image> CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                       ImageOpacity opacity = ImageOpacity::Transparent) override {
        return target->CreateImage(w, h, draw, opacity);
    }
    std::unique_ptr<Image> CreateTintedImage(const Image& image, const Color& tint) override {
        return target->CreateTintedImage(image, tint);
    }
    std::unique_ptr<Image> CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w,
                                                  int h) override {
        return target->CreateTransformedImage(image, imageToCopy, w, h);
    }
    void DrawCached(const void* key, long version, const std::function<void(Canvas&)>& draw) override;

private:
    // A transform kept in double precision, as the real canvases compose it.
    struct Matrix2D {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    };
    struct PaintState {
        RecordedPaint paint;
        uint64_t hash = 0;
    };
    struct State {
        Matrix2D m;
        bool singular = false; // nothing draws, as on the real canvases
        float alpha = 1;
        PaintState fill;
        PaintState stroke;
        float lineWidth = 1;
        float fontSize = 10;
        FontWeight weight = FontWeight::Regular;
        TextAlign align = TextAlign::Left;
        TextBaseline baseline = TextBaseline::Alphabetic;
        int clip = -1;
        uint64_t clipHash = 0;
        PixelRect clipBox;
    };
    // Device-space extent of the current path.
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty = true;
        // Grows to hold the user-space point (x, y) under m.
        void Add(const Matrix2D& m, float x, float y);
    };

    bool CanDraw() const { return !state.singular; }
    Affine Current() const;
    void ApplyMatrix(const Matrix2D& m);
    // Adds a path step; points (x, y pairs in user space) grow the path's box.
    void AddCommand(PathCommand::Verb verb, std::initializer_list<float> values, std::initializer_list<float> points);
    PaintState SolidPaint(const Color& color) const;
    PaintState GradientPaint(const Gradient& gradient);
    // The pixels of a device box grown by pad, cut to the clip and the frame.
    PixelRect Pixels(const Box& box, double pad) const;
    // The pixels wholly inside a device box shrunk by inset.
    static PixelRect Inside(const Box& box, double inset);
    // An operation on the current path.
    DrawOp PathOp(DrawOp::Kind kind, const RecordedPaint& paint);
    // The device box of the user-space rectangle with corners (x0, y0) and (x1, y1).
    Box DeviceBox(float x0, float y0, float x1, float y1) const;
    // Common part of every operation: its state, hash and bounds; false when it draws nothing.
    bool Finish(DrawOp& op, uint64_t hash);
    // Of everything in the state and the current path that a drawing can start from.
    uint64_t StateHash() const;

    // The operations a DrawCached call recorded, by its key.
    struct Cached {
        long version = 0;
        uint64_t state = 0;
        uint32_t begin = 0, end = 0;
    };

    Canvas* target = nullptr;
    DisplayList* list = nullptr;
    const DisplayList* last = nullptr;
    std::unordered_map<const void*, Cached> cached;     // in list
    std::unordered_map<const void*, Cached> lastCached; // in last
    State state;
    std::vector<State> saved;
    std::vector<PathCommand> path;
    uint64_t pathHash = 0;
    Box pathBox;
    // Text widths by font and text, kept while measured within the last KeepWidthFrames frames:
    // a frame that keeps a pass's last drawing measures none of its texts.
    struct MeasuredWidth {
        float width = 0;
        long measuredAt = 0; // frames
    };
    static constexpr long KeepWidthFrames = 120;
    std::unordered_map<std::string, MeasuredWidth> widths;
    long frames = 0;
};

} // namespace Platform
