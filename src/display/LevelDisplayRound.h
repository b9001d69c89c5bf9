#pragma once

#include "display/LevelDisplay.h"

#include <vector>

namespace Platform {
class GameObject;
}

// The round vial's readout: the tilt of the screen plane, and indicators that show only
// while the phone is tilted.
class LevelDisplayRound : public LevelDisplay {
public:
    std::vector<Platform::GameObject*> components;

protected:
    void Update() override;
};
