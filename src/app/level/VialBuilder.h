#pragma once

#include "app/level/LevelSprites.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"

#include <string>

class BubbleRound;

namespace Platform {
class GameObject;
}

namespace App {

// Builds the level's vials: each a group under a board anchor with the vial, its bubble as a
// physical body kept inside by the vial's walls, the glass over the bubble and the readout.
class VialBuilder {
public:
    explicit VialBuilder(const LevelSprites& art) : sprites(art) {}

    // A horizontal tube, or an upright one for AngleType::Vertical.
    Platform::GameObject& Tube(Platform::GameObject& anchor, Platform::Vector2 at, AngleType type) const;
    // A round surface vial of the given diameter, its readout with the downhill arrow beneath.
    Platform::GameObject& Round(Platform::GameObject& anchor, Platform::Vector2 at, float diameter,
                                const std::string& name) const;
    // The horizontal and vertical readouts side by side, each under a small tube icon.
    Platform::GameObject& ReadoutRow(Platform::GameObject& anchor, Platform::Vector2 at) const;

    // The inner edge of a round vial's level ring, in world units from its centre: a bubble at
    // rest just below the level threshold touches it from inside.
    static float LevelRingRadius(const BubbleRound& physics);

private:
    const LevelSprites& sprites;
};

} // namespace App
