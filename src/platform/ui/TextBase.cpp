/*
 * Fits, lays out and paints a label's runs on each draw. OnDraw gives FitInto a function that
 * measures with the canvas, gets back the runs at their final size with their lines, and walks
 * those lines downwards, painting each piece and recording caret stops if asked. FitInto tries
 * sizes by laying the text out again through Lay, so Runs may be called several times in a draw.
 * Text size and caret stops are replaced by each draw.
 */
#include "platform/ui/TextBase.h"

#include "platform/core/Utf8.h"
#include "platform/render/Canvas.h"
#include "platform/ui/RichTextMarkup.h"

namespace Platform::UI {

namespace {

// The canvas has no font metrics; these proportions of the size suit common sans faces.
constexpr float kAscent = 0.78f;

// The free space is negative when the text is larger than its box: at -20, centred text starts 10
// before the edge and sticks out equally on both sides.
float AlignedOffset(float free, HorizontalAlignment align) {
    return align == HorizontalAlignment::Left ? 0.0f : (align == HorizontalAlignment::Center ? free * 0.5f : free);
}

float AlignedOffset(float free, VerticalAlignment align) {
    return align == VerticalAlignment::Top ? 0.0f : (align == VerticalAlignment::Middle ? free * 0.5f : free);
}

constexpr std::string_view kEllipsis = "\u2026";
constexpr int kFitSteps = 6; // halvings of the range of sizes: within 2 % of the largest that fits

std::vector<TextRun> Scaled(std::vector<TextRun> runs, float factor) {
    for (TextRun& run : runs) {
        run.size *= factor;
    }
    return runs;
}

bool Fits(const TextLayout& layout, Vector2 size) {
    // Absorbs rounding in the summed widths, so a text exactly as large as its box still counts as
    // fitting.
    constexpr float slack = 0.01f;
    return layout.width <= size.x + slack && layout.height <= size.y + slack;
}

// The runs without their last count characters (and the spaces before them), the last run
// that keeps any text ending in "…"; empty when nothing is left.
std::vector<TextRun> Shortened(std::vector<TextRun> runs, size_t count) {
    // What is left of count carries over to the run before: cutting 2 from "ab" and "c" drops "c"
    // whole and leaves "a…".
    while (!runs.empty()) {
        std::string& text = runs.back().text;
        size_t end = text.size();
        for (; count > 0 && end > 0; --count) {
            // Steps back over a whole UTF-8 character, so the cut cannot leave half of one.
            end = Utf8::Previous(text, end);
        }
        while (end > 0 && text[end - 1] == ' ') {
            --end;
        }
        if (end > 0) {
            text = text.substr(0, end) + std::string(kEllipsis);
            return runs;
        }
        runs.pop_back();
    }
    return runs;
}

} // namespace

TextBase::TextBase() { RaycastTarget = false; }

TextLayout TextBase::Lay(const std::vector<TextRun>& runs, const MeasureFunction& measure, float width) const {
    // Sets the height of lines without text. Taken from the first run, it shrinks along with
    // scaled runs.
    const float base = runs.empty() ? FontSize : runs.front().size;
    return TextLayout::Build(runs, measure, width, Wrap, base, LineSpacing, BreakWords);
}

TextBase::Fitted TextBase::FitInto(const MeasureFunction& measure, Vector2 size) const {
    Fitted fitted{Runs(), {}};
    fitted.layout = Lay(fitted.runs, measure, size.x);
    if (MinFontSize <= 0.0f || MinFontSize >= FontSize || Fits(fitted.layout, size)) {
        return fitted;
    }
    // The largest factor that fits, between the least and the full size.
    float low = MinFontSize / FontSize;
    float high = 1.0f;
    // The full size has already failed, so high starts as a factor that does not fit. low is
    // either the minimum, taken untested, or a factor that fitted. From 40 down to 20 the first
    // try is 0.75, a size of 30.
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        (Fits(Lay(Scaled(Runs(), middle), measure, size.x), size) ? low : high) = middle;
    }
    const std::vector<TextRun> whole = Scaled(Runs(), low);
    fitted.runs = whole;
    fitted.layout = Lay(fitted.runs, measure, size.x);
    // Each pass cuts one character more from the whole runs, since cutting an already shortened
    // text would remove its ellipsis instead. Only the width is tested, and wrapped text is never
    // cut.
    for (size_t cut = 1; !Wrap && fitted.layout.width > size.x + 0.01f && !fitted.runs.empty(); ++cut) {
        fitted.runs = Shortened(whole, cut);
        fitted.layout = Lay(fitted.runs, measure, size.x);
    }
    return fitted;
}

void TextBase::OnDraw(Canvas& canvas, const Rect& area) {
    const MeasureFunction measure = [&canvas](std::string_view s, float size, FontWeight weight) {
        canvas.SetFont(size, weight);
        return canvas.MeasureText(s);
    };
    const auto [runs, layout] = FitInto(measure, area.Size());
    textWidth = layout.width;
    textHeight = layout.height;
    caretStops.clear();

    canvas.SetTextAlign(TextAlign::Left);
    canvas.SetTextBaseline(TextBaseline::Alphabetic);
    float top = area.y + AlignedOffset(area.height - layout.height, VerticalAlign) - ScrollY;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.x + AlignedOffset(area.width - line.width, HorizontalAlign) - ScrollX;
        // Centres the font size in the line's height and goes down by the ascent: size 40 in a
        // line of 50 puts the baseline at 5 + 31.2 = 36.2 below the top. Smaller runs on the line
        // share it.
        const float baseline = top + (line.height - line.fontSize) * 0.5f + line.fontSize * kAscent;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextRun& run = runs[static_cast<size_t>(piece.run)];
            const Color base = run.color.value_or(GetColor());
            canvas.SetFillColor({base.r * Tint().r, base.g * Tint().g, base.b * Tint().b, base.a * Tint().a});
            // Set again for each piece, because measuring leaves the canvas with whichever font it
            // measured last.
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
        // An empty line follows a line feed, which has no stop of its own, hence the 1. In
        // "a\n\nb" the first line ends at offset 1, the empty one gets 2 and "b" starts at 3. An
        // empty first line gets 0.
        const size_t offset = caretStops.empty() ? 0 : caretStops.back().offset + 1;
        caretStops.push_back({offset, left, -(top + height), -top});
        return;
    }
    for (const TextLayout::Piece& piece : line.pieces) {
        const TextRun& run = runs[static_cast<size_t>(piece.run)];
        for (size_t i = 0; i <= piece.text.size(); i = Utf8::Next(piece.text, i)) {
            const float x = i == 0 ? 0.0f : measure(std::string_view(piece.text).substr(0, i), run.size, run.weight);
            caretStops.push_back({piece.sourceOffset + i, left + piece.x + x, -(top + height), -top});
            // The stop after the last character is recorded first; leaving here keeps Utf8::Next
            // from being called at the end of the text.
            if (i == piece.text.size()) {
                break;
            }
        }
    }
}

std::vector<TextRun> RichText::Runs() const { return ParseRichText(GetText(), FontSize, Weight); }

} // namespace Platform::UI
