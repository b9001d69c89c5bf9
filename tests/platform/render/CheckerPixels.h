#pragma once

#include "platform/backends/native/CairoCanvas.h"

namespace Platform::Testing {

// Cells of one pixel, red and blue: a raster copied onto whole pixels shows only those two
// colours over the black background; one that is scaled or falls between pixels shows blends.
inline void Checker(Canvas& c, float w, float h) {
    for (const bool red : {true, false}) {
        c.BeginPath();
        for (int y = 0; y < static_cast<int>(h); ++y) {
            for (int x = (y + (red ? 0 : 1)) % 2; x < static_cast<int>(w); x += 2) {
                c.Rect(static_cast<float>(x), static_cast<float>(y), 1, 1);
            }
        }
        c.SetFillColor(red ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        c.Fill();
    }
}

struct Coverage {
    int pixels = 0;  // touched by the sprite
    int blended = 0; // neither pure red, pure blue nor untouched
    Vector2 centre;  // of the coverage, in canvas pixels
};

inline Coverage Measure(CairoCanvas& canvas) {
    Coverage result;
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color p = canvas.ReadPixel(x, y);
            const double cover = p.r + p.b;
            const bool pure = cover < 0.5 / 255 || (p.r > 254.5f / 255 && p.b < 0.5f / 255) ||
                              (p.b > 254.5f / 255 && p.r < 0.5f / 255);
            result.pixels += cover >= 0.5 / 255 ? 1 : 0;
            result.blended += pure ? 0 : 1;
            sum += cover;
            sx += cover * (x + 0.5);
            sy += cover * (y + 0.5);
        }
    }
    result.centre = {static_cast<float>(sx / sum), static_cast<float>(sy / sum)};
    return result;
}

} // namespace Platform::Testing
