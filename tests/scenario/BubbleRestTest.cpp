#include "LevelApp.h"

#include "app/level/LevelSprites.h"
#include "app/level/VialBuilder.h"
#include "display/BubbleRound.h"
#include "display/BubbleSquare.h"
#include "platform/physics/Rigidbody2D.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Platform;

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// The phone with its right edge lowered (along x) or its top edge lowered (along y) by degrees.
Vector3 Tilted(float degrees, bool alongX) {
    const float s = std::sin(degrees * kDegree), c = std::cos(degrees * kDegree);
    return alongX ? Vector3{s, 0, -c} : Vector3{0, s, -c};
}

// The bubble's offset from its vial's centre in world units.
Vector2 Offset(const LevelApp& app, const char* group) {
    return (app.Bubble(group).Position() - app.Vial(group).Position()).XY();
}

} // namespace

// Where each bubble comes to rest, in world units from its vial's centre. A tube bubble moves
// about a seventh of a unit per tenth of a degree and reaches its tube's end at six degrees; the
// round bubble leaves the centre with the square root of the tilt and reaches the rim near
// fifteen.
TEST(BubbleRest, EachBubbleSettlesAtItsPlaceForTheTilt) {
    struct Case {
        float degrees;
        float tube;        // along the tube the tilt acts on
        float uprightTube; // the same for the upright tube
        float round;
    };
    const Case cases[] = {
        {0.1f, 0.155f, 0.133f, 0.200f}, {0.5f, 0.588f, 0.433f, 0.445f}, {1, 0.971f, 0.676f, 0.626f},
        {2, 1.540f, 1.026f, 0.879f},    {5, 2.705f, 1.727f, 1.370f},
    };
    for (const Case& c : cases) {
        for (const bool alongX : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.degrees << (alongX ? "° along x" : "° along y"));
            LevelApp app(Tilted(c.degrees, alongX));
            app.Start(5.0);
            // Bubbles rise: away from the lowered edge.
            const Vector2 tube = Offset(app, alongX ? "HorizontalVial" : "VerticalVial");
            const float along = alongX ? -tube.x : -tube.y;
            EXPECT_NEAR(along, alongX ? c.tube : c.uprightTube, 0.02f);
            const Vector2 other = Offset(app, alongX ? "VerticalVial" : "HorizontalVial");
            EXPECT_NEAR(alongX ? other.y : other.x, 0.0f, 1e-3f) << "nothing pushes along the other tube";
            const Vector2 round = Offset(app, "RoundVial");
            EXPECT_NEAR(round.Magnitude(), c.round, 0.01f);
            EXPECT_NEAR(alongX ? round.x : round.y, -c.round, 0.01f);
        }
    }
}

// A push longer than fMax is cut to fMax: for the round bubble along its direction, for a tube
// bubble on each axis. The phone is tilted by 30 degrees towards its lower right corner.
TEST(BubbleRest, APushBeyondTheLimitIsCutToIt) {
    const float s = 0.5f * std::numbers::sqrt2_v<float> / 2;
    LevelApp app({s, s, -0.8660254f});
    app.Start(0.0);
    app.Bubble("HorizontalVial").GetComponent<BubbleSquare>()->fMax = 0.05f;
    app.Bubble("RoundVial").GetComponent<BubbleRound>()->fMax = 0.05f;
    app.Run(5.0);
    EXPECT_NEAR(-Offset(app, "HorizontalVial").x, 1.932f, 0.02f); // 0.01 d + 0.0906² d² = 0.05
    const Vector2 round = Offset(app, "RoundVial");
    EXPECT_NEAR(round.Magnitude(), 1.047f, 0.01f); // 0.043 e² + 0.05² e³ = 0.05
    EXPECT_NEAR(round.x, round.y, 0.01f);
}

// Under a pull stronger than gravity (a shake) the round bubble stretches no more than 1.2, and a
// tube bubble is shortest with the pull along its tube and longest with it across.
TEST(BubbleRest, StretchIsCappedAndFollowsThePullAcrossTheTube) {
    struct Case {
        const char* name;
        Vector3 gravity;
        float round, horizontal, vertical;
    };
    const Case cases[] = {
        {"flat", {0, 0, -1}, 1, 1.2f, 1.2f},
        {"right edge down", {1, 0, 0}, 1.2f, 1 / 1.2f, 1.2f},
        {"top edge down", {0, 1, 0}, 1.2f, 1.2f, 1 / 1.2f},
        {"shaken along x", {1.6f, 0, 0}, 1.2f, 1 / 1.2f, 1.2f},
        {"half tilted along x", {0.5f, 0, -0.8660254f}, 1.1f, 1 / 1.2f + (1.2f - 1 / 1.2f) * 0.8660254f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelApp app(c.gravity);
        app.Start(0.5);
        EXPECT_NEAR(app.Bubble("RoundVial").LocalScale().x, c.round, 1e-4f);
        EXPECT_NEAR(app.Bubble("HorizontalVial").LocalScale().x, c.horizontal, 1e-4f);
        EXPECT_NEAR(app.Bubble("VerticalVial").LocalScale().x, c.vertical, 1e-4f);
    }
}

// The bubbles wait half a second after the level appears before anything pushes them.
TEST(BubbleRest, ForcesStartHalfASecondAfterTheLevelAppears) {
    LevelApp app(Tilted(30, true));
    for (int frame = 0; frame < 60 && !app.engine.Find("Board"); ++frame) {
        app.Step();
    }
    app.Run(0.45);
    for (const char* group : {"HorizontalVial", "RoundVial"}) {
        EXPECT_EQ(Offset(app, group).Magnitude(), 0.0f) << group;
    }
    app.Run(0.15);
    for (const char* group : {"HorizontalVial", "RoundVial"}) {
        EXPECT_GT(Offset(app, group).Magnitude(), 0.01f) << group;
    }
}

// Inside the level ring means level: below the threshold the round bubble never crosses the
// ring, on its way there or at rest, in any direction; just above it, it rests across it.
TEST(LevelRing, TheRoundBubbleStaysInsideItsRingExactlyWhileLevel) {
    for (const char* group : {"RoundVial", "LargeRoundVial"}) {
        for (const float degrees : {0.02f, 0.05f, 0.08f, 0.1f, 0.109f, 0.125f}) {
            for (const float heading : {0.0f, 130.0f, 250.0f}) {
                SCOPED_TRACE(testing::Message() << group << " " << degrees << "° towards " << heading << "°");
                const float tilt = degrees * kDegree, turn = heading * kDegree;
                const float s = std::sin(tilt);
                LevelApp app({s * std::cos(turn), s * std::sin(turn), -std::cos(tilt)});
                if (group == std::string("LargeRoundVial")) {
                    app.engine.Settings().SetInt("layoutIndex", 0);
                }
                app.Start(0.0);
                const float ring = App::VialBuilder::LevelRingRadius(*app.Bubble(group).GetComponent<BubbleRound>());
                float farthest = 0;
                for (int frame = 0; frame < 240; ++frame) {
                    app.Step();
                    farthest = std::max(farthest, Offset(app, group).Magnitude());
                }
                const float edge = farthest + App::LevelSizes::RoundBubble / 2;
                if (degrees < LevelManager::LevelTolerance) {
                    EXPECT_LE(edge, ring);
                } else {
                    EXPECT_GT(Offset(app, group).Magnitude() + App::LevelSizes::RoundBubble / 2, ring);
                }
            }
        }
    }
}

// At rest every bubble sleeps, so that a still phone costs no physics; a tilt of a tenth of a
// degree wakes them within two frames, and they settle where a bubble that never slept would.
TEST(BubbleRest, BubblesSleepAtRestAndWakeAtOnceWhenThePhoneTilts) {
    const char* groups[] = {"HorizontalVial", "VerticalVial", "RoundVial"};
    const auto sleeping = [&](const LevelApp& app, const char* group) {
        return app.Bubble(group).GetComponent<Rigidbody2D>()->IsSleeping();
    };
    LevelApp app;
    app.Start(3.0);
    for (const char* group : groups) {
        EXPECT_TRUE(sleeping(app, group)) << group;
    }
    app.SetPose(Tilted(0.1f, true));
    app.Step();
    app.Step();
    for (const char* group : groups) {
        EXPECT_FALSE(sleeping(app, group)) << group;
    }
    app.Run(5.0);
    EXPECT_NEAR(-Offset(app, "HorizontalVial").x, 0.155f, 0.02f);
    EXPECT_NEAR(-Offset(app, "RoundVial").x, 0.200f, 0.01f);
}
