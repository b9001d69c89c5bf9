#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Theme.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::UI {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A text label: laid out in its rectangle when drawn, with the canvas measuring the glyphs, so
// the label's logic needs no drawing backend.
class TextBase : public Graphic {
public:
    // Where a caret can stand: a byte offset into the text and its place in local coordinates.
    struct CaretStop {
        size_t offset = 0;
        float x = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    TextBase();

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    float FontSize = Theme::Default().FontSize;
    FontWeight Weight = FontWeight::Regular;
    HorizontalAlignment HorizontalAlign = HorizontalAlignment::Left;
    VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
    // Breaks lines at spaces to fit the width; otherwise only line feeds break.
    bool Wrap = true;
    // While wrapping, a word wider than the box is split between characters (user text).
    bool BreakWords = false;
    float LineSpacing = 1.25f;
    // Shift the text to the left and up, for a field whose text is wider or taller than itself.
    float ScrollX = 0.0f;
    float ScrollY = 0.0f;
    // Keeps the caret stops of each draw, for a text field.
    bool RecordCaretStops = false;
    // Above 0, the text shrinks as far as this size to fit its box; a text on one line that is
    // still too wide ends in "…". At 0 it keeps its size whatever the box.
    float MinFontSize = 0.0f;

    // The runs as drawn in a box of size (the drawing canvas measures them) and their lines.
    struct Fitted {
        std::vector<TextRun> runs;
        TextLayout layout;
    };
    Fitted FitInto(const MeasureFunction& measure, Vector2 size) const;

    // From the last draw, in the order of the text.
    const std::vector<CaretStop>& CaretStops() const { return caretStops; }
    // The widest line at the last draw.
    float TextWidth() const { return textWidth; }
    // All lines together at the last draw.
    float TextHeight() const { return textHeight; }

    void OnDraw(Canvas& canvas, const Rect& area) override;

protected:
    // The runs follow only the text and the style above.
    virtual std::vector<TextRun> Runs() const = 0;
    bool StateAsKept() const override { return kept == CurrentLook() && keptText == text; }
    void KeepState() override {
        kept = CurrentLook();
        keptText = text;
    }

private:
    // The style; the text is kept apart, so that comparing copies no string.
    struct Look {
        float fontSize;
        FontWeight weight;
        HorizontalAlignment horizontalAlign;
        VerticalAlignment verticalAlign;
        bool wrap, breakWords;
        float lineSpacing, scrollX, scrollY;
        bool recordCaretStops;
        float minFontSize;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const {
        return {FontSize,    Weight,  HorizontalAlign, VerticalAlign,    Wrap,       BreakWords,
                LineSpacing, ScrollX, ScrollY,         RecordCaretStops, MinFontSize};
    }

    std::optional<Look> kept;
    std::string keptText;
    TextLayout Lay(const std::vector<TextRun>& runs, const MeasureFunction& measure, float width) const;
    void RecordStops(const TextLayout::Line& line, const std::vector<TextRun>& runs, const MeasureFunction& measure,
                     float left, float top, float height);

    std::string text;
    std::vector<CaretStop> caretStops;
    float textWidth = 0.0f;
    float textHeight = 0.0f;
};

// A label in one style.
class Text final : public TextBase {
protected:
    std::vector<TextRun> Runs() const override { return {{GetText(), FontSize, Weight, std::nullopt, 0}}; }
};

// A label with inline markup for bold, colour and size (see ParseRichText).
class RichText final : public TextBase {
protected:
    std::vector<TextRun> Runs() const override;
};

} // namespace Platform::UI
