#include "display/BubbleRound.h"

#include "level/sensing/SensingScene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace Platform;

// With the phone flat, no spring and no damping of the body, only the bubble's own drag slows
// it: the speed lost in one physics step grows with the square of the speed.
TEST(BubbleRound, ItsDragGrowsWithTheSquareOfItsSpeed) {
    float lost[2] = {};
    for (const int i : {0, 1}) {
        const float speed = i == 0 ? 1.0f : 2.0f;
        SensingScene scene;
        scene.engine.AddModule<PhysicsWorld2D>(Vector2{0, 0});
        Rigidbody2D* body = nullptr;
        scene.Build([&](GameObject& level) {
            GameObject& vial = level.AddChild("Vial");
            GameObject& bubble = vial.AddChild("Bubble");
            body = &bubble.AddComponent<Rigidbody2D>();
            body->mass = 0.001f;
            body->gravityScale = 0;
            auto& round = bubble.AddComponent<BubbleRound>();
            round.antiForce = 0;
            round.constAntiForce = 0;
            round.resist = -0.01f;
            round.maxRange = 100;
        });
        scene.Hold({0, 0, -1});
        for (int frame = 0; frame < 40; ++frame) {
            scene.Frame({}); // past the half second before forces start
        }
        body->SetVelocity({speed, 0});
        for (int frame = 0; frame < 5 && body->Velocity().x == speed; ++frame) {
            scene.Frame({});
        }
        lost[i] = speed - body->Velocity().x;
    }
    // One step of 0.02 s: 0.02 × 0.01 × v² / 0.001 = 0.2 v².
    EXPECT_NEAR(lost[0], 0.2f, 0.01f);
    EXPECT_NEAR(lost[1], 0.8f, 0.04f);
}
