/*
 * Builds a path from fuzzed points and fills or strokes it under a fuzzed transform, line width
 * and optional clip, on a canvas kept between inputs. A plain red square drawn afterwards must
 * still reach the middle pixel.
 */
#include "FuzzSupport.h"

#include "platform/backends/native/CairoCanvas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

using namespace Platform;

// Whatever long path, transform, width and clip come, filled or stroked (the coverage mask's
// way), the canvas keeps drawing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<CairoCanvas> canvas = CairoCanvas::CreateOffscreen(32, 32);
    FuzzedDataProvider input(data, size);
    float m[6];
    for (float& v : m) {
        v = input.ConsumeFloatingPoint<float>();
    }
    const float width = input.ConsumeFloatingPoint<float>();
    const float clip[4] = {input.ConsumeFloatingPoint<float>(), input.ConsumeFloatingPoint<float>(),
                           input.ConsumeFloatingPoint<float>(), input.ConsumeFloatingPoint<float>()};
    const bool stroke = input.ConsumeBool(), closed = input.ConsumeBool(), clipped = input.ConsumeBool();
    std::vector<Vector2> points;
    while (input.remaining_bytes() > 0) {
        points.push_back({input.ConsumeFloatingPoint<float>(), input.ConsumeFloatingPoint<float>()});
    }
    // Long enough for the mask, whatever was given.
    for (size_t i = 0; points.size() < 40; ++i) {
        // Pads by repeating earlier points one unit to the right. From three points, the fourth is
        // the first plus (1, 0) and the seventh is the first plus (2, 0). From none, the first is
        // the origin and the rest are all (1, 0).
        points.push_back(points.empty() ? Vector2{} : points[i % points.size()] + Vector2{1, 0});
    }

    canvas->Save();
    // The clip comes before the transform, so its rectangle is in untransformed canvas units.
    if (clipped) {
        canvas->BeginPath();
        canvas->Rect(clip[0], clip[1], clip[2], clip[3]);
        canvas->Clip();
    }
    canvas->Transform(m[0], m[1], m[2], m[3], m[4], m[5]);
    canvas->SetLineWidth(width);
    canvas->SetFillColor(Color{0, 1, 0, 0.5f});
    canvas->SetStrokeColor(Color{0, 0, 1, 1});
    canvas->BeginPath();
    for (const Vector2& p : points) {
        canvas->LineTo(p.x, p.y);
    }
    if (closed) {
        canvas->ClosePath();
    }
    stroke ? canvas->Stroke() : canvas->Fill();
    // Has to lift both clip and transform, or the red square below could miss the pixel that is
    // checked.
    canvas->Restore();

    canvas->SetFillColor(Color{1, 0, 0, 1});
    canvas->FillRect(0, 0, 32, 32);
    Fuzz::Check(canvas->ReadPixel(16, 16).r > 0.9f, "the canvas still draws");
    return 0;
}
