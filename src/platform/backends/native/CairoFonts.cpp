/*
 * Picks one font family for the process and hands out a Cairo font face for each weight, built on
 * first request and cached. Face asks Family for the name, which is resolved once through
 * fontconfig, then matches that name again at the wanted weight. The faces stay owned by the cache
 * until exit, so callers borrow them and must not destroy them.
 */
#include "platform/backends/native/CairoFonts.h"

#include "platform/core/Log.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>

namespace Platform::CairoFonts {

namespace {

constexpr const char* kPreferredFamily = "Inter";
constexpr const char* kFallbackFamily = "DejaVu Sans";

FcPattern* Match(const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions must run before FcFontMatch, which expects a pattern already completed by
    // the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

// Fontconfig answers with the nearest font even when the family is not installed, so a match alone
// proves nothing. A font can list several family names; the loop tries each until the index runs
// past the last. The comparison is exact, including case.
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
    FcPattern* match = Match(kPreferredFamily, FC_WEIGHT_REGULAR);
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

int FcWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::Medium:
        return FC_WEIGHT_MEDIUM;
    case FontWeight::Bold:
        return FC_WEIGHT_BOLD;
    case FontWeight::Regular:
        break;
    }
    return FC_WEIGHT_REGULAR;
}

// Owns the faces so that leak checkers see them released at exit.
struct FaceTable {
    std::array<cairo_font_face_t*, 3> faces{};
    ~FaceTable() {
        for (cairo_font_face_t* face : faces) {
            if (face) {
                cairo_font_face_destroy(face);
            }
        }
    }
};

} // namespace

const std::string& Family() {
    static const std::string family = ResolveFamily();
    return family;
}

cairo_font_face_t* Face(FontWeight weight) {
    static FaceTable table;
    // The weight's numeric value is the slot, so FontWeight must stay within 0 to 2 unless the
    // array grows.
    cairo_font_face_t*& face = table.faces[static_cast<size_t>(weight)];
    if (!face) {
        FcPattern* match = Match(Family().c_str(), FcWeight(weight));
        // Without a match, Cairo's toy face stands in; it knows two weights, so Medium comes out
        // as normal.
        face = match ? cairo_ft_font_face_create_for_pattern(match)
                     : cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                                  weight == FontWeight::Bold ? CAIRO_FONT_WEIGHT_BOLD
                                                                             : CAIRO_FONT_WEIGHT_NORMAL);
        // The face keeps its own hold on the pattern, so ours can go.
        if (match) {
            FcPatternDestroy(match);
        }
    }
    return face;
}

} // namespace Platform::CairoFonts
