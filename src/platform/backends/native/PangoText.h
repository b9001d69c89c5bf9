#pragma once

#include "platform/backends/native/TextCache.h"
#include "platform/render/Canvas.h"

#include <pango/pangocairo.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Lines of text laid out by Pango in the app's font family ("Inter" when fontconfig has it,
// otherwise "DejaVu Sans"), with fontconfig's per-glyph fallback for whatever the family lacks:
// emoji in colour, CJK, Hebrew, Arabic. Shaping costs far more than drawing, so the layouts and
// widths of the texts used most recently are kept. One per process, as the fonts are.
class PangoText {
public:
    // One line laid out at one size, its top-left corner at the origin. Lengths in pixels.
    struct Line {
        PangoLayout* layout = nullptr;
        double width = 0;    // the advance
        double baseline = 0; // below the top
        double ascent = 0;   // of the app's font, whichever fonts the line falls back to
        double descent = 0;
        double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0; // the box the glyphs cover
    };

    static PangoText& Shared();
    static const std::string& Family();

    PangoText();
    ~PangoText();
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    // text must be valid UTF-8; a line feed in it is drawn as a glyph, not a line break.
    const Line& Layout(std::string_view text, FontWeight weight, float sizePixels);
    float Width(std::string_view text, FontWeight weight, float sizePixels);

private:
    struct LayoutDeleter {
        void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    };
    using OwnedLayout = std::unique_ptr<PangoLayout, LayoutDeleter>;
    struct Kept {
        OwnedLayout owner;
        Line line;
    };

    void Prepare(PangoLayout* layout, const TextKey& key) const;

    PangoFontMap* fontMap;
    PangoContext* context;
    std::array<PangoFontDescription*, 3> fonts{};
    std::array<double, 3> ascentPerPixel{}, descentPerPixel{};
    TextCache<Kept> layouts;
    TextCache<float> widths;
};

} // namespace Platform
