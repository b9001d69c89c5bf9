#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

#include <optional>
#include <string>

namespace Platform {

// Text placed in the world: drawn at its object's transform in the app's font, sized in world
// units. Lines split at '\n'; the block is aligned horizontally and vertically on the origin.
class TextRenderer : public Drawable {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) {
        if (value != text) {
            text = std::move(value);
            measuredWidest.reset();
            MarkChanged();
        }
    }

    // The height of the font's em square in world units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Change(fontSize, size); }
    FontWeight Weight() const { return weight; }
    void SetWeight(FontWeight value) {
        if (value != weight) {
            weight = value;
            measuredWidest.reset();
            MarkChanged();
        }
    }

    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign value) { Change(alignment, value); }
    // Which line of the text block sits on the origin: Middle centres the block.
    TextBaseline VerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(TextBaseline value) { Change(verticalAlignment, value); }
    // Distance between baselines as a multiple of the font size.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { Change(lineSpacing, value); }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Change(color, value); }

    // The widest a line may be, in local units like the font size: a wider text is drawn at a smaller size that
    // fits. 0 leaves the size alone.
    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float width) { Change(maxWidth, width); }

    // The width of the widest line as drawn, in the object's local units, measured with the
    // renderer's measuring canvas; 0 when there is none.
    float Width() const;
    // The drawn text's axis-aligned extent in world units: each line's advance width by its
    // font size. Empty (at the origin) when the text cannot be measured.
    Rect Bounds() const;

    void DrawWorld(const WorldDrawContext& context) override;

private:
    // The font size after the MaxWidth fit and the widest line's width at that size, world units.
    struct Fit {
        float size = 0;
        float width = 0;
    };
    Fit FitTo(Canvas& canvas) const;
    Fit Measure() const;

    std::string text;
    float fontSize = 1.0f;
    FontWeight weight = FontWeight::Regular;
    TextAlign alignment = TextAlign::Center;
    TextBaseline verticalAlignment = TextBaseline::Middle;
    float lineSpacing = 1.2f;
    float maxWidth = 0.0f;
    Color color{0, 0, 0, 1};
    // The widest line at the measuring size, kept until the text or weight changes: the text is
    // measured every frame, and usually stays the same.
    mutable std::optional<float> measuredWidest;
};

} // namespace Platform
