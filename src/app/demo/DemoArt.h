#pragma once

#include "platform/render/Art.h"

namespace App::Demo {

// Vector artwork of the drawing demo, drawn to fill whatever pixel box it is given.
Platform::Art GlassDisc();
Platform::Art Vial();
Platform::Art Highlight();

} // namespace App::Demo
