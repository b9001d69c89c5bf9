#include "display/BoardSetter.h"
#include "display/CameraSizeFitter.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

void SetScreen(Engine& engine, int width, int height) {
    Screen& screen = engine.GetScreen();
    screen.width = width;
    screen.height = height;
    screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

// The half-height keeps targetSize down to minAspect and grows on narrower screens, so that
// 2 × targetSize × minAspect world units of width always show.
TEST(CameraSizeFitter, FitsTheCameraToEachShapeAndAgainAfterAResize) {
    struct Case {
        int width, height;
        float minAspect, targetSize, expected;
    };
    const Case cases[] = {
        {1080, 2400, 1, 5, 5 / 0.45f}, // tall phone: 10 units wide
        {1000, 1000, 1, 5, 5},         // exactly minAspect
        {2400, 1080, 1, 5, 5},         // landscape: the height decides
        {1080, 1620, 0.5f, 8, 8},      // wider than minAspect
        {600, 2400, 0.5f, 8, 16},      // half as wide as minAspect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Engine engine;
        SetScreen(engine, 300, 300);
        Camera* camera = nullptr;
        engine.Build([&] {
            GameObject& object = engine.CreateObject("Main Camera");
            camera = &object.AddComponent<Camera>();
            auto& fitter = object.AddComponent<CameraSizeFitter>();
            fitter.minAspect = c.minAspect;
            fitter.targetSize = c.targetSize;
        });
        engine.Tick(1.0f / 60);
        SetScreen(engine, c.width, c.height);
        engine.Tick(1.0f / 60);
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4f);
    }
}

// The board follows a zoom of more than 0.05 units of half-height; a smaller one leaves it.
TEST(BoardSetter, MovesItsEdgesOnlyForACameraChangeAboveItsThreshold) {
    Engine engine;
    SetScreen(engine, 1000, 2000);
    Camera* camera = nullptr;
    BoardSetter* board = nullptr;
    engine.Build([&] {
        camera = &engine.CreateObject("Main Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(8);
        GameObject& object = engine.CreateObject("Board");
        board = &object.AddComponent<BoardSetter>();
        board->leftSide = &object.AddChild("LeftSide");
    });
    engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(board->leftSide->Position().x, -4.0f);
    int moves = 0;
    board->OnAfterChangePosition.Add(&moves, [&moves] { ++moves; });

    camera->SetOrthographicSize(8.046875f); // a change of 3/64, exactly representable
    engine.Tick(1.0f / 60);
    EXPECT_EQ(moves, 0);
    EXPECT_FLOAT_EQ(board->leftSide->Position().x, -4.0f);

    camera->SetOrthographicSize(8.109375f); // 7/64 from where the board last moved
    engine.Tick(1.0f / 60);
    EXPECT_EQ(moves, 1);
    EXPECT_FLOAT_EQ(board->leftSide->Position().x, -8.109375f / 2);
}
