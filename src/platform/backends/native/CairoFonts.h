#pragma once

#include "platform/render/Canvas.h"

#include <cairo.h>

#include <string>

namespace Platform {

// The app's font family for Cairo: "Inter" when fontconfig has it, otherwise "DejaVu Sans".
// Faces are resolved once per weight and live as long as the process.
namespace CairoFonts {

cairo_font_face_t* Face(FontWeight weight);
const std::string& Family();

} // namespace CairoFonts
} // namespace Platform
