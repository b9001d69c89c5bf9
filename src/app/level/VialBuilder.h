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

// Builds the level's vials: each a group with the vial, its bubble as a
// physical body kept inside by the vial's walls, the glass over the bubble and the readout.
class VialBuilder {
public:
    explicit VialBuilder(const LevelSprites& art) : sprites(art) {}

    // A horizontal tube, or an upright one for AngleType::Vertical, its readout beneath.
    Platform::GameObject& Tube(Platform::GameObject& parent, AngleType type) const;
    // A round surface vial of the given diameter, its readout with the downhill arrow beneath.
    Platform::GameObject& Round(Platform::GameObject& parent, float diameter, const std::string& name) const;
    // The horizontal and vertical readouts side by side, each under a small tube icon.
    Platform::GameObject& ReadoutRow(Platform::GameObject& parent) const;

    // The inner edge of a round vial's level ring, in world units from its centre: a bubble at
    // rest just below the level threshold touches it from inside.
    static float LevelRingRadius(const BubbleRound& physics);

private:
    const LevelSprites& sprites;
};

} // namespace App
