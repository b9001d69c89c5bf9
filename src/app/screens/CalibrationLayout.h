#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <vector>

namespace App {

// Lays out the calibration screen's body at its size in dp, never scaled: one column on tall
// screens, the figure beside the rest on wide ones. The figure alone gives way where the
// screen is short, down to minFigure, and pieces narrow to the screen less its margins.
class CalibrationLayout : public Platform::Component {
public:
    struct Piece {
        Platform::GameObject* object = nullptr;
        Platform::Vector2 size; // dp
    };

    // Scene configuration: the pieces from the top down, the figure among them.
    std::vector<Piece> pieces;
    Platform::GameObject* figure = nullptr;
    float minFigure = 96;
    float gap = 12;
    float margin = 16;
    // Kept clear below a column where the figure can give way, for the messages that pop up.
    float bottomReserve = 128;

protected:
    void Update() override;

private:
    void Column(Platform::Vector2 room);
    void SideBySide(Platform::Vector2 room);

    Platform::Vector2 laidOutFor{-1, -1};
};

} // namespace App
