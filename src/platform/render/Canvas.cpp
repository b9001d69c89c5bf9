#include "platform/render/Canvas.h"

namespace Platform {

Gradient Gradient::Linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops) {
    return {Kind::Linear, x0, y0, 0, x1, y1, 0, std::move(stops)};
}

Gradient Gradient::Radial(float x0, float y0, float r0, float x1, float y1, float r1, std::vector<GradientStop> stops) {
    return {Kind::Radial, x0, y0, r0, x1, y1, r1, std::move(stops)};
}

} // namespace Platform
