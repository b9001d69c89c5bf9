#pragma once

#include "platform/render/Material.h"

#include <string_view>

namespace Platform {

enum class BandAxis { X, Y };

// A shader that draws only the part of the sprite between two fractions of its world extent
// along axis, counted from the lower (left) end: the float lowProperty (default 0) and the
// float highProperty (default 1). Fractions outside 0..1 are allowed; an empty band draws
// nothing.
Material::Shader ClipBandShader(BandAxis axis, std::string_view lowProperty, std::string_view highProperty);

} // namespace Platform
