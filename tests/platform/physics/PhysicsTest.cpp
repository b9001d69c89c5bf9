/*
 * Runs a physics world without gravity through engine ticks and checks how bodies and their game
 * objects follow each other. The fixture puts a ball inside a static square loop, and a component
 * on the ball applies a force at every fixed step. A test sets that force or moves an object, lets
 * time pass, then compares the body's state with the object's position. The later tests depend on
 * sleeping: the ball must first come to rest against a wall before a change can be seen to wake
 * it.
 */
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

// Pushes its body with a constant force every fixed step.
class Pusher : public Component {
public:
    Vector2 force;

protected:
    // Relies on a Rigidbody2D on the same object, which the fixture adds. The force is read anew
    // at each step, so a test can change it between ticks.
    void FixedUpdate() override { GetGameObject().GetComponent<Rigidbody2D>()->AddForce(force); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The walls stand at ±1 and the ball's radius is 0.25, so its centre can get to about 0.75;
    // the tests allow 0.76.
    PhysicsTest() {
        engine.AddModule<PhysicsWorld2D>(Vector2{0, 0});
        engine.Build([&] {
            GameObject& wall = engine.CreateObject("wall");
            wall.AddComponent<Rigidbody2D>().bodyType = BodyType::Static;
            wall.AddComponent<LoopCollider2D>().points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            ball = &engine.CreateObject("ball");
            ball->AddComponent<CircleCollider2D>().radius = 0.25f;
            body = &ball->AddComponent<Rigidbody2D>();
            body->gravityScale = 0;
            pusher = &ball->AddComponent<Pusher>();
        });
    }
    void Run(float seconds) {
        // Rounds to whole ticks, so a product just below an integer does not lose one: 0.5 s gives
        // 30 ticks.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            engine.Tick(1.0f / 60);
        }
    }
    Engine engine;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
    Pusher* pusher = nullptr;
};

} // namespace

TEST_F(PhysicsTest, ForceAcceleratesTheBodyAndMovesItsObject) {
    pusher->force = {1, 0}; // mass 1: 1 m/s² for half a second
    Run(0.5f);
    // Speed is a·t = 1 · 0.5 = 0.5 and distance a·t²/2 = 0.125; the tolerances leave room for
    // stepping in finite time slices.
    EXPECT_NEAR(body->Velocity().x, 0.5f, 0.03f);
    EXPECT_NEAR(ball->Position().x, 0.125f, 0.02f);
}

TEST_F(PhysicsTest, WallsKeepTheBodyInside) {
    pusher->force = {30, 20};
    Run(2.0f);
    EXPECT_LE(ball->Position().x, 0.76f);
    EXPECT_LE(ball->Position().y, 0.76f);
}

TEST_F(PhysicsTest, PositionSetByCodeTeleportsTheBody) {
    Run(0.1f);
    ball->SetLocalPosition({0.5f, -0.5f, 0});
    Run(0.05f);
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->Position().y, -0.5f, 1e-4f);
}

TEST_F(PhysicsTest, NonFiniteForceIsIgnored) {
    LogCapture log;
    pusher->force = {std::nanf(""), 0};
    Run(0.1f);
    EXPECT_TRUE(IsFinite(ball->Position()));
    EXPECT_TRUE(log.Contains("not a finite number"));
}

TEST_F(PhysicsTest, AnObjectMovedToANonFinitePlaceLeavesItsBodyWhereItWas) {
    LogCapture log;
    // The wall gets the bad position, and the ball is then pushed towards it to show that the loop
    // is still in place.
    engine.Find("wall")->SetPosition({std::nanf(""), 0, 0});
    pusher->force = {30, 20};
    Run(1.0f);
    EXPECT_TRUE(IsFinite(ball->Position()));
    EXPECT_LE(ball->Position().x, 0.76f) << "the wall still holds the ball";
    EXPECT_TRUE(log.Contains("Rigidbody2D on wall kept its place"));
}

// A body at rest sleeps and is not stepped; a change of its forces beyond WakeForce wakes it in
// the very next step, a smaller one leaves it where it lies.
TEST_F(PhysicsTest, ABodyAtRestSleepsUntilItsForcesChange) {
    body->WakeForce = 0.01f;
    pusher->force = {5, 0}; // against the right wall
    Run(2.0f);
    ASSERT_TRUE(body->IsSleeping());
    const Vector3 rest = ball->Position();
    struct Case {
        Vector2 force;
        bool wakes;
    };
    // Measured against the resting force {5, 0}: a change of 0.009 stays under WakeForce, 0.011
    // exceeds it. The cases that must not wake come first, because rest is taken only once and a
    // woken ball need not settle on exactly the same position.
    const Case cases[] = {{{5, 0}, false}, {{5, 0.009f}, false}, {{5, 0.011f}, true}, {{-5, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.force.x << ", " << c.force.y);
        pusher->force = c.force;
        // This single tick has to contain a fixed step, since the checks right after it expect the
        // step's effect.
        engine.Tick(1.0f / 50);
        EXPECT_EQ(body->IsSleeping(), !c.wakes);
        EXPECT_EQ(ball->Position() != rest, c.wakes) << "the step moves only a body it woke";
        pusher->force = {5, 0};
        Run(2.0f);
        ASSERT_TRUE(body->IsSleeping());
    }
}

// A sleeping body follows its object when code moves it, and is stepped again from there.
TEST_F(PhysicsTest, ASleepingBodyMovedByCodeWakes) {
    pusher->force = {5, 0};
    Run(2.0f);
    ASSERT_TRUE(body->IsSleeping());
    ball->SetLocalPosition({0, 0, 0});
    // At the origin the ball touches no wall, so x grows only if the body is really stepped again.
    engine.Tick(1.0f / 50);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(ball->Position().x, 0.0f) << "pushed on from where it was put";
}
