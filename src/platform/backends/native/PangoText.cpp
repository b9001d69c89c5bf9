/*
 * Finds the app's font family through fontconfig, shapes single lines of text with Pango and keeps
 * the results. A request becomes a key of text, weight and size; Layout shapes only when its cache
 * lacks the key, and Width keeps its own numbers but takes a missing one from Layout. The
 * constructor measures ascent and descent per pixel for each weight, which Layout scales to the
 * size asked for. Prepare changes shared font descriptions and the caches have no lock here, so an
 * instance serves one thread at a time.
 */
#include "platform/backends/native/PangoText.h"

#include "platform/core/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr const char* kPreferredFamily = "Inter";
constexpr const char* kFallbackFamily = "DejaVu Sans";

// Enough for every text on a few screens and their caret stops, a few hundred kilobytes.
constexpr size_t kLayoutsKept = 256;
// A width is one float beside its key, so many more fit than layouts, and a text can still be
// measured without shaping after its layout has gone.
constexpr size_t kWidthsKept = 4096;
// Metrics are taken at this size and scaled: with hinted metrics off they scale linearly.
constexpr int kMetricsPixels = 1024;

// A font can carry several family names, so each index is tried until fontconfig has no more. The
// comparison is exact, including case.
bool HasFamily(const FcPattern* match, const std::string& family) {
    FcChar8* found = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(found)) {
            return true;
        }
    }
    return false;
}

std::string ResolveFamily() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
    // FcFontMatch expects both substitutions to have run on the pattern: first the configured
    // rules, then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The match is the nearest font, not necessarily one of the family asked for, which is why its
    // names are checked afterwards.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    const bool found = match && HasFamily(match, kPreferredFamily);
    if (match) {
        FcPatternDestroy(match);
    }
    if (found) {
        return kPreferredFamily;
    }
    Log::Warning(std::string("Font family ") + kPreferredFamily + " not found; using " + kFallbackFamily);
    return kFallbackFamily;
}

PangoWeight ToPango(FontWeight weight) {
    switch (weight) {
    case FontWeight::Medium:
        return PANGO_WEIGHT_MEDIUM;
    case FontWeight::Bold:
        return PANGO_WEIGHT_BOLD;
    case FontWeight::Regular:
        break;
    }
    return PANGO_WEIGHT_NORMAL;
}

double Pixels(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

TextKey Key(std::string_view text, FontWeight weight, float sizePixels) {
    // Rounding to Pango units makes nearly equal sizes share an entry: 16 pixels become 16 × 1024
    // = 16384. Zero and negative sizes end up as 1 unit, so the size in a key is positive.
    const long size = std::lround(sizePixels * PANGO_SCALE);
    return {std::string(text), weight, static_cast<int>(std::max(size, 1L))};
}

} // namespace

PangoText& PangoText::Shared() {
    static PangoText text;
    return text;
}

const std::string& PangoText::Family() {
    static const std::string family = ResolveFamily();
    return family;
}

PangoText::PangoText()
    : fontMap(pango_cairo_font_map_new()), context(pango_font_map_create_context(fontMap)), layouts(kLayoutsKept),
      widths(kWidthsKept) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics and unrounded positions keep moving and scaled text from jittering by
    // whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // Left to right as on a browser's canvas, with right-to-left runs in it turned as they read.
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    // The index doubles as the FontWeight value here, in Prepare and in Layout, so the enum's
    // values must stay within 0 to 2 unless the arrays grow with it.
    for (size_t i = 0; i < fonts.size(); ++i) {
        fonts[i] = pango_font_description_new();
        // Pango keeps this pointer instead of copying the name. The string is a function-local
        // static finished before Shared's object is, so it is also destroyed after it.
        pango_font_description_set_family_static(fonts[i], Family().c_str());
        pango_font_description_set_weight(fonts[i], ToPango(static_cast<FontWeight>(i)));
        PangoFontDescription* sized = pango_font_description_copy_static(fonts[i]);
        pango_font_description_set_absolute_size(sized, kMetricsPixels * PANGO_SCALE);
        PangoFont* font = pango_context_load_font(context, sized);
        PangoFontMetrics* metrics = font ? pango_font_get_metrics(font, nullptr) : nullptr;
        if (metrics) {
            // An ascent of 992 pixels at 1024 gives 0.96875 per pixel, hence 15.5 for text of 16
            // pixels. Without a font or metrics both values stay 0.
            ascentPerPixel[i] = Pixels(pango_font_metrics_get_ascent(metrics)) / kMetricsPixels;
            descentPerPixel[i] = Pixels(pango_font_metrics_get_descent(metrics)) / kMetricsPixels;
            pango_font_metrics_unref(metrics);
        }
        if (font) {
            g_object_unref(font);
        }
        pango_font_description_free(sized);
    }
}

PangoText::~PangoText() {
    for (PangoFontDescription* font : fonts) {
        pango_font_description_free(font);
    }
    // This drops only the reference taken at construction. The cached layouts are destroyed after
    // this body and hold references of their own to the context.
    g_object_unref(context);
    g_object_unref(fontMap);
}

void PangoText::Prepare(PangoLayout* layout, const TextKey& key) const {
    PangoFontDescription* font = fonts[static_cast<size_t>(key.weight)];
    // The shared description is resized for each new layout. That leaves earlier layouts alone,
    // because Pango copies the description when it is set on a layout.
    pango_font_description_set_absolute_size(font, key.size);
    pango_layout_set_font_description(layout, font);
    // One line whatever the text holds: the callers split lines themselves.
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    // With automatic direction off, the context's left-to-right base applies even when the text
    // starts with a right-to-left letter.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_text(layout, key.text.data(), static_cast<int>(key.text.size()));
}

// The result refers into a cache of limited room, so use it before asking for other texts; Width
// can insert a layout too.
const PangoText::Line& PangoText::Layout(std::string_view text, FontWeight weight, float sizePixels) {
    TextKey key = Key(text, weight, sizePixels);
    if (const Kept* kept = layouts.Find(key)) {
        return kept->line;
    }
    OwnedLayout layout(pango_layout_new(context));
    Prepare(layout.get(), key);
    Line line;
    line.layout = layout.get();
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(line.layout, &ink, &logical);
    line.width = Pixels(logical.width);
    line.baseline = Pixels(pango_layout_get_baseline(line.layout));
    line.inkLeft = Pixels(ink.x);
    line.inkTop = Pixels(ink.y);
    // Apart: the sum of a very wide line's extents may not fit Pango's int.
    line.inkRight = Pixels(ink.x) + Pixels(ink.width);
    line.inkBottom = Pixels(ink.y) + Pixels(ink.height);
    // Taken from the key rather than sizePixels, so ascent and descent match the rounded, clamped
    // size that was shaped.
    const double size = Pixels(key.size);
    line.ascent = ascentPerPixel[static_cast<size_t>(weight)] * size;
    line.descent = descentPerPixel[static_cast<size_t>(weight)] * size;
    // Moving the owner does not move the PangoLayout itself, so the plain pointer in line stays
    // valid for as long as the entry is kept.
    return layouts.Insert(std::move(key), {std::move(layout), line}).line;
}

float PangoText::Width(std::string_view text, FontWeight weight, float sizePixels) {
    const TextKey key = Key(text, weight, sizePixels);
    if (const float* width = widths.Find(key)) {
        return *width;
    }
    // Laid out once for both: a text is usually measured just before it is drawn.
    const auto width = static_cast<float>(Layout(text, weight, sizePixels).width);
    return widths.Insert(key, width);
}

} // namespace Platform
