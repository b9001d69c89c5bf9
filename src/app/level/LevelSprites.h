#pragma once

#include "app/art/LevelArt.h"
#include "platform/math/Vector.h"

#include <memory>

namespace Platform {
class Sprite;
}

namespace App {

// World sizes of the level's parts; the camera zooms so that they fill the screen.
struct LevelSizes {
    static constexpr Platform::Vector2 Tube{8.6f, 1.5f};
    static constexpr Platform::Vector2 UprightTube{6.4f, 1.5f}; // along its axis × across
    static constexpr float RoundVial = 6.4f;
    static constexpr float LargeRoundVial = 8.4f;
    static constexpr Platform::Vector2 TubeBubble{1.9f, 1.0f};
    static constexpr float RoundBubble = 1.25f;
    static constexpr float Readout = 0.95f;     // font size of a readout
    static constexpr float Uncertainty = 0.36f; // font size of the "±" under a readout
    // The widest each readout may be: the room beside its neighbours in every arrangement.
    static constexpr float TubeReadout = 6.0f;
    static constexpr float UprightTubeReadout = 3.4f;
    static constexpr float RoundReadout = 3.2f;
    static constexpr float LargeRoundReadout = 4.2f;
    static constexpr float RowReadout = 4.2f;
    static constexpr float Arrow = 0.7f; // the downhill arrow's size
    static constexpr float RoundWall = Artwork::RoundWall;
    static constexpr float TubeWall = Artwork::TubeWall;
};

// The level's artwork as sprites, made once per scene.
struct LevelSprites {
    std::shared_ptr<const Platform::Sprite> board;
    std::shared_ptr<const Platform::Sprite> tube, tubeGlass, uprightTube, uprightTubeGlass;
    std::shared_ptr<const Platform::Sprite> roundVialGlass, largeRoundVialGlass;
    std::shared_ptr<const Platform::Sprite> tubeBubble, tubeBubbleLevel, tubeBubbleReflection;
    std::shared_ptr<const Platform::Sprite> roundBubble, roundBubbleLevel;
    std::shared_ptr<const Platform::Sprite> arrow;

    static LevelSprites Make();
    // A round vial of the given diameter whose level ring's inner edge lies ringRadius from its
    // centre (world units).
    static std::shared_ptr<const Platform::Sprite> RoundVial(float diameter, float ringRadius);
    // A tube of size (length × thickness) whose level marks' inner edges lie marks world units
    // either side of its centre.
    static std::shared_ptr<const Platform::Sprite> Tube(Platform::Vector2 size, float marks);
};

} // namespace App
