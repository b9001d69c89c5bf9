#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

class AngleTrend;

// The trend of the angle a person adjusts by: the last AngleTrend::Window seconds as a line
// with its uncertainty as a band, a zero line, and the value at the top edge as a label. The
// newest point is at the right edge; it redraws only when the trend has a new point.
class TrendGraph : public Platform::UI::Graphic {
public:
    // Scene configuration.
    struct Style {
        Platform::Color face, line, band, zero, label;
        float cornerRadius = 12.0f;
        float padding = 8.0f;
        float lineWidth = 2.0f;
        float labelSize = 12.0f;
        bool operator==(const Style&) const = default;
    };
    Style style;

    void OnDraw(Platform::Canvas& canvas, const Platform::Rect& area) override;

protected:
    // Whether the trend still makes the shape it drew.
    bool StateAsKept() const override;

private:
    // Everything a draw draws from, in drawing coordinates: equal shapes draw alike, so that a
    // frame whose graph did not move keeps its last drawing rather than recording every point.
    struct Shape {
        Platform::Rect area;
        Style style;
        bool hasTrend = false;
        float zeroY = 0;
        std::string top{}; // the label
        std::vector<Platform::Vector2> points{}, upper{}, lower{};
        bool operator==(const Shape&) const = default;
    };
    // Fills shape (keeping what it holds, so that a frame allocates nothing) for area.
    void ShapeIn(const Platform::Rect& area, Shape& shape) const;
    static void Draw(Platform::Canvas& canvas, const Shape& shape);

    Shape drawn;
    Shape next;       // made afresh to compare with drawn
    long version = 0; // counts the changes of drawn
    // The trend drawn from and its AngleTrend::Revision() then (-1: drawn without a trend).
    Platform::Ref<AngleTrend> drawnTrend;
    long drawnRevision = -1;
};
