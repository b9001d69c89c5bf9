#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <vector>

namespace App {

// Lays out the calibration screen's body in one column on tall screens and in two side by side
// on wide ones, and scales it down to fit what is left of its parent.
class CalibrationLayout : public Platform::Component {
public:
    struct Piece {
        Platform::GameObject* object = nullptr;
        // The top middle from the body's top middle (y up), and size, in reference pixels.
        Platform::Vector2 tallTop, tallSize;
        Platform::Vector2 wideTop, wideSize;
    };

    // Scene configuration.
    std::vector<Piece> pieces;
    Platform::Vector2 tallBody{1080, 1420};
    Platform::Vector2 wideBody{1080, 520};
    float bottomReserve = 340; // kept clear below a column, reference pixels

protected:
    void Update() override;

private:
    Platform::Vector2 laidOutFor{-1, -1};
};

} // namespace App
