#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class GameObject;
class Rigidbody2D;
} // namespace Platform

// The round surface bubble: pushed away from gravity, pulled back to its vial's centre by a
// cubic spring, slowed by drag, stretched with the tilt and turned so its flat side faces the
// rim. Put back to the centre when it escapes its range.
class BubbleRound : public Platform::Component {
public:
    float antiForce = -6.0f;      // cubic spring coefficient
    float constAntiForce = -2.0f; // quadratic spring coefficient
    float fMax = 1.0f;            // largest push from gravity
    float resist = -2.0f;         // drag coefficient
    float maxRange = 2.0f;        // world units from the rest point before a reset
    Platform::GameObject* sprite = nullptr;

    void BeforeChangePosition();
    void AfterChangePosition();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Activate();
    void ResetToCentre();

    Platform::Rigidbody2D* body = nullptr;
    const float maxSkale = 1.2f;
    Platform::Vector2 startPos;
    Platform::Vector2 localPosition;
    bool active = false;
};
