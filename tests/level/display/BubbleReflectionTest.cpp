#include "display/BubbleReflection.h"

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace Platform;
using Kalvimo::Scripts::Effects::BubbleReflection;

// A bubble 2 units long (1 when turned upright) in a tube whose ends are at ±3 along its axis:
// the fractions of the bubble's extent, from its lower (left) end, below each end.
TEST(BubbleReflection, TellsTheReflectionWhichPartOfTheBubbleLiesInsideTheTube) {
    struct Case {
        const char* name;
        bool upright;
        float along; // the bubble's centre along the tube
        float stretch;
        float top, bottom;
    };
    const Case cases[] = {
        {"inside", false, 0, 1, 1, 0},
        {"touching the top end", false, 2, 1, 1, 0},
        {"a quarter past the top end", false, 2.5f, 1, 0.75f, 0},
        {"a quarter past the bottom end", false, -2.5f, 1, 1, 0.25f},
        {"wholly past the top end", false, 4, 1, 0, 0},
        {"stretched, a quarter past the top end", false, 2.4f, 1.2f, 0.75f, 0},
        {"upright, a quarter past the top end", true, 2.5f, 1, 0.75f, 0},
        {"upright, a quarter past the bottom end", true, -2.5f, 1, 1, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        SpriteRenderer* shine = nullptr;
        GameObject* bubble = nullptr;
        engine.Build([&] {
            // An upright tube is a horizontal one turned by a quarter: its bubble is too.
            GameObject& tube = engine.CreateObject("Tube");
            tube.SetLocalEulerAngles({0, 0, c.upright ? 90.0f : 0.0f});
            GameObject& top = tube.AddChild("TopEdge");
            top.SetLocalPosition({3, 0, 0});
            GameObject& bottom = tube.AddChild("BottomEdge");
            bottom.SetLocalPosition({-3, 0, 0});
            bubble = &tube.AddChild("Bubble");
            bubble->SetLocalPosition({c.along, 0, 0});
            bubble->SetLocalScale({c.stretch, 1 / c.stretch, 1});
            bubble->AddComponent<SpriteRenderer>().SetSprite(Sprite::FromArt(Art{"bubble", nullptr}, {2, 1}));
            shine = &bubble->AddChild("Reflection").AddComponent<SpriteRenderer>();
            auto& reflection = bubble->AddComponent<BubbleReflection>();
            reflection.topEdge = &top;
            reflection.bottomEdge = &bottom;
            reflection.vertical = c.upright;
            reflection.reflection = shine;
        });
        engine.Tick(1.0f / 60);
        EXPECT_NEAR(shine->GetMaterial().GetFloat(BubbleReflection::TopPropId, -1), c.top, 1e-5f);
        EXPECT_NEAR(shine->GetMaterial().GetFloat(BubbleReflection::BottomPropId, -1), c.bottom, 1e-5f);
        EXPECT_FALSE(bubble->GetComponent<SpriteRenderer>()->GetMaterial().HasFloat(BubbleReflection::TopPropId))
            << "the bubble itself is never cut";
    }
}
