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
        // The top middle from the body's top middle (y up), and size, in dp.
        Platform::Vector2 tallTop, tallSize;
        Platform::Vector2 wideTop, wideSize;
    };

    // Scene configuration.
    std::vector<Piece> pieces;
    Platform::Vector2 tallBody{440, 578};
    Platform::Vector2 wideBody{440, 212};
    float bottomReserve = 138; // kept clear below a column, dp

protected:
    void Update() override;

private:
    Platform::Vector2 laidOutFor{-1, -1};
};

} // namespace App
