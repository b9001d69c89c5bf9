#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI {

// A stretch of text in one style; sourceOffset is where it starts in the text it came from.
struct TextRun {
    std::string text;
    float size = 0.0f;
    FontWeight weight = FontWeight::Regular;
    std::optional<Color> color; // none: the label's colour
    size_t sourceOffset = 0;
};

// Advance width of text at a size and weight, in the units the text is laid out in.
using MeasureFunction = std::function<float(std::string_view text, float size, FontWeight weight)>;

// Runs broken into lines: at line feeds, and at spaces where a line would pass maxWidth when
// wrapping. A word longer than a line stays whole, unless breakWords splits it between
// characters over as many lines as it needs (a link, or a script written without spaces).
// Positions are from the line's left edge.
struct TextLayout {
    struct Piece {
        int run = 0;
        std::string text;
        float x = 0.0f;
        float width = 0.0f;
        size_t sourceOffset = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float fontSize = 0.0f; // the largest size on the line
        float height = 0.0f;
    };

    std::vector<Line> lines; // at least one, so an empty text still has a line for a caret
    float width = 0.0f;
    float height = 0.0f;

    static TextLayout Build(const std::vector<TextRun>& runs, const MeasureFunction& measure, float maxWidth, bool wrap,
                            float baseSize, float lineSpacing, bool breakWords = false);
};

} // namespace Platform::UI
