#pragma once

#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

// The trend of the angle a person adjusts by: the last AngleTrend::Window seconds as a line
// with its uncertainty as a band, a zero line, and the value at the top edge as a label. The
// newest point is at the right edge; it redraws only when the trend has a new point.
class TrendGraph : public Platform::UI::Graphic {
public:
    // Scene configuration.
    Platform::Color face;
    Platform::Color line;
    Platform::Color band;
    Platform::Color zero;
    Platform::Color label;
    float cornerRadius = 12.0f;
    float padding = 8.0f;
    float lineWidth = 2.0f;
    float labelSize = 12.0f;

    void OnDraw(Platform::Canvas& canvas, const Platform::Rect& area) override;
};
