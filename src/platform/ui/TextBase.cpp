#include "platform/ui/TextBase.h"

#include "platform/core/Utf8.h"
#include "platform/render/Canvas.h"
#include "platform/ui/RichTextMarkup.h"

namespace Platform::UI {

namespace {

// The canvas has no font metrics; these proportions of the size suit common sans faces.
constexpr float kAscent = 0.78f;

float AlignedOffset(float free, HorizontalAlignment align) {
    return align == HorizontalAlignment::Left ? 0.0f : (align == HorizontalAlignment::Center ? free * 0.5f : free);
}

float AlignedOffset(float free, VerticalAlignment align) {
    return align == VerticalAlignment::Top ? 0.0f : (align == VerticalAlignment::Middle ? free * 0.5f : free);
}

} // namespace

TextBase::TextBase() { RaycastTarget = false; }

void TextBase::OnDraw(Canvas& canvas, const Rect& area) {
    const std::vector<TextRun> runs = Runs();
    const MeasureFunction measure = [&canvas](std::string_view s, float size, FontWeight weight) {
        canvas.SetFont(size, weight);
        return canvas.MeasureText(s);
    };
    const TextLayout layout = TextLayout::Build(runs, measure, area.width, Wrap, FontSize, LineSpacing);
    textWidth = layout.width;
    textHeight = layout.height;
    caretStops.clear();

    canvas.SetTextAlign(TextAlign::Left);
    canvas.SetTextBaseline(TextBaseline::Alphabetic);
    float top = area.y + AlignedOffset(area.height - layout.height, VerticalAlign) - ScrollY;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.x + AlignedOffset(area.width - line.width, HorizontalAlign) - ScrollX;
        const float baseline = top + (line.height - line.fontSize) * 0.5f + line.fontSize * kAscent;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextRun& run = runs[static_cast<size_t>(piece.run)];
            const Color base = run.color.value_or(GetColor());
            canvas.SetFillColor({base.r * Tint().r, base.g * Tint().g, base.b * Tint().b, base.a * Tint().a});
            canvas.SetFont(run.size, run.weight);
            canvas.FillText(piece.text, left + piece.x, baseline);
        }
        if (RecordCaretStops) {
            RecordStops(line, runs, measure, left, top, line.height);
        }
        top += line.height;
    }
}

// Stops in local coordinates (y up), where the drawing area's y runs down.
void TextBase::RecordStops(const TextLayout::Line& line, const std::vector<TextRun>& runs,
                           const MeasureFunction& measure, float left, float top, float height) {
    if (line.pieces.empty()) {
        const size_t offset = caretStops.empty() ? 0 : caretStops.back().offset + 1;
        caretStops.push_back({offset, left, -(top + height), -top});
        return;
    }
    for (const TextLayout::Piece& piece : line.pieces) {
        const TextRun& run = runs[static_cast<size_t>(piece.run)];
        for (size_t i = 0; i <= piece.text.size(); i = Utf8::Next(piece.text, i)) {
            const float x = i == 0 ? 0.0f : measure(std::string_view(piece.text).substr(0, i), run.size, run.weight);
            caretStops.push_back({piece.sourceOffset + i, left + piece.x + x, -(top + height), -top});
            if (i == piece.text.size()) {
                break;
            }
        }
    }
}

std::vector<TextRun> RichText::Runs() const { return ParseRichText(GetText(), FontSize, Weight); }

} // namespace Platform::UI
