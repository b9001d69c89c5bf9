#pragma once

#include "display/Bubble.h"

namespace Platform {
class GameObject;
}

// The round surface bubble: pushed away from gravity, pulled back to its vial's centre by a
// cubic spring, slowed by drag, stretched with the tilt and turned so its flat side faces the
// rim. Put back to the centre when it escapes its range.
class BubbleRound : public Bubble {
public:
    float antiForce = -6.0f;      // cubic spring coefficient
    float constAntiForce = -2.0f; // quadratic spring coefficient
    float fMax = 1.0f;            // largest push from gravity
    float resist = -2.0f;         // drag coefficient
    float maxRange = 2.0f;        // world units from the rest point before a reset
    Platform::GameObject* sprite = nullptr;

    // How far from the rest point the spring balances a steady push of the given length (the
    // sine of the tilt): where the bubble comes to rest. maxRange when the spring never does.
    float RestDistance(float push) const;

protected:
    void OnActivate() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // The spring's force is the offset times this factor, e being the offset's length.
    float SpringFactor(float e) const;
};
