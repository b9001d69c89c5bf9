/*
 * Measures and draws text of one or more lines at an object's transform. FitTo() is shared by both
 * uses: it finds the widest line at a fixed measuring size, scales that to the font size and
 * shrinks the font if the line is wider than maxWidth. Bounds() works in local units with y up,
 * while DrawWorld() lays the lines out in canvas pixels with y down.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace Platform {

namespace {

// The views point into text, which must outlive them. There is always at least one line: empty
// text gives one empty line, and a trailing newline adds another.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The y of the first baseline, in pixels below the origin, for a block of lines.
float FirstBaseline(TextBaseline alignment, size_t lineCount, float lineHeight) {
    const float block = static_cast<float>(lineCount - 1) * lineHeight;
    switch (alignment) {
    case TextBaseline::Middle:
        return -block * 0.5f;
    case TextBaseline::Bottom:
        return -block;
    case TextBaseline::Top:
    case TextBaseline::Alphabetic:
        break;
    }
    return 0.0f;
}

// Text is measured at this many pixels to the em, whatever size it is drawn at, so that the
// fit and the bounds agree with each other at every zoom.
constexpr float kMeasurePixels = 100.0f;

} // namespace

TextRenderer::Fit TextRenderer::FitTo(Canvas& canvas) const {
    // The kept width belongs to one text and weight, but not to a font size: fontSize and maxWidth
    // are applied afresh on each call.
    if (!measuredWidest) {
        canvas.Save();
        canvas.ResetTransform();
        canvas.SetFont(kMeasurePixels, weight);
        float widest = 0.0f;
        for (std::string_view line : Lines(text)) {
            widest = std::max(widest, canvas.MeasureText(line));
        }
        canvas.Restore();
        measuredWidest = widest;
    }
    // A widest line of 250 measuring pixels at fontSize 0.4 is 1 unit wide; a maxWidth of 0.5 then
    // halves the size to 0.2.
    Fit fit{fontSize, *measuredWidest / kMeasurePixels * fontSize};
    if (maxWidth > 0 && fit.width > maxWidth) {
        fit.size *= maxWidth / fit.width;
        fit.width = maxWidth;
    }
    return fit;
}

TextRenderer::Fit TextRenderer::Measure() const {
    const auto* renderer = GetEngine().GetModule<Renderer>();
    Canvas* canvas = renderer ? renderer->MeasuringCanvas() : nullptr;
    return canvas && !text.empty() ? FitTo(*canvas) : Fit{};
}

float TextRenderer::Width() const { return Measure().width; }

Rect TextRenderer::Bounds() const {
    const Fit fit = Measure();
    const float lines = static_cast<float>(Lines(text).size());
    const float height = fit.size * (1 + (lines - 1) * lineSpacing);
    const float left = alignment == TextAlign::Left ? 0 : alignment == TextAlign::Right ? -fit.width : -fit.width / 2;
    float bottom = -height / 2; // Middle
    if (verticalAlignment == TextBaseline::Top) {
        bottom = -height;
    } else if (verticalAlignment == TextBaseline::Bottom) {
        bottom = 0;
    } else if (verticalAlignment == TextBaseline::Alphabetic) {
        // The origin is on the first baseline, and 0.2 of the size is left below the last. Three
        // lines of size 0.5 with spacing 1.2 are 1.7 high and reach from -1.3 to 0.4.
        bottom = -0.2f * fit.size - (lines - 1) * lineSpacing * fit.size;
    }
    const GameObject& object = GetGameObject();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{left, bottom}, Vector2{left + fit.width, bottom},
                                 Vector2{left, bottom + height}, Vector2{left + fit.width, bottom + height}}) {
        const Vector2 p = object.TransformPoint({corner.x, corner.y, 0}).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void TextRenderer::DrawWorld(const WorldDrawContext& context) {
    // Written as negated comparisons so that NaN is turned away as well.
    if (text.empty() || !(fontSize > 0) || !(color.a > 0)) {
        return;
    }
    const Affine toCanvas = context.worldToCanvas * Affine::FromMatrix(GetGameObject().LocalToWorld());
    // Text is laid out in canvas pixels, so glyphs are sized and hinted for the screen.
    const float pixelsPerUnit = std::sqrt(std::abs(toCanvas.Determinant()));
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        return;
    }
    // Takes the overall scale out of the transform, since the font size carries it, and turns y
    // downwards. A scale of 50 across and -50 up leaves 1 and 1; rotation and uneven stretching
    // stay in.
    const Affine layout = toCanvas * Affine::Scaling(1.0f / pixelsPerUnit, -1.0f / pixelsPerUnit);
    Canvas& canvas = context.canvas;
    canvas.SetTransform(layout.a, layout.b, layout.c, layout.d, layout.e, layout.f);
    // FitTo() saves and restores the canvas around its measuring, so the layout transform set
    // above still holds.
    const float fontPixels = FitTo(canvas).size * pixelsPerUnit;
    canvas.SetFont(fontPixels, weight);
    canvas.SetTextAlign(alignment);
    canvas.SetTextBaseline(verticalAlignment);
    // The fill is opaque because the global alpha carries the opacity; with both, it would count
    // twice.
    canvas.SetFillColor(color.WithAlpha(1.0f));
    canvas.SetGlobalAlpha(color.a);
    const std::vector<std::string_view> lines = Lines(text);
    const float lineHeight = fontPixels * lineSpacing;
    float y = FirstBaseline(verticalAlignment, lines.size(), lineHeight);
    for (std::string_view line : lines) {
        canvas.FillText(line, 0, y);
        y += lineHeight;
    }
}

} // namespace Platform
