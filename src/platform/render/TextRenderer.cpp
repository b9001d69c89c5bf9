#include "platform/render/TextRenderer.h"

#include "platform/core/GameObject.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace Platform {

namespace {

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

} // namespace

void TextRenderer::DrawWorld(const WorldDrawContext& context) {
    if (text.empty() || !(fontSize > 0) || !(color.a > 0)) {
        return;
    }
    const Affine toCanvas = context.worldToCanvas * Affine::FromMatrix(GetGameObject().LocalToWorld());
    // Text is laid out in canvas pixels, so glyphs are sized and hinted for the screen.
    const float pixelsPerUnit = std::sqrt(std::abs(toCanvas.Determinant()));
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        return;
    }
    const Affine layout = toCanvas * Affine::Scaling(1.0f / pixelsPerUnit, -1.0f / pixelsPerUnit);
    Canvas& canvas = context.canvas;
    canvas.SetTransform(layout.a, layout.b, layout.c, layout.d, layout.e, layout.f);
    const float fontPixels = fontSize * pixelsPerUnit;
    canvas.SetFont(fontPixels, weight);
    canvas.SetTextAlign(alignment);
    canvas.SetTextBaseline(verticalAlignment);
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
