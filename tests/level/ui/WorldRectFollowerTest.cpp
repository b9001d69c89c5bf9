/*
 * Builds a small scene with a camera, a world object and a canvas, then checks the screen
 * rectangle that a follower element ends up with. The loop ticks the engine, compares the
 * rectangle and only then swaps the camera, so the second case starts from a destroyed one. The
 * target and its world size stay the same throughout, which leaves the camera's scale as the one
 * cause of a change in the expected pixels.
 */
#include "ui/WorldRectFollower.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

Camera& AddCamera(Engine& engine, float orthographicSize) {
    Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(orthographicSize);
    return camera;
}

} // namespace

// The follower covers its target's world rectangle as the main camera shows it, also once
// another camera has taken the place of the one it followed.
TEST(WorldRectFollower, CoversItsTargetAsTheMainCameraShowsIt) {
    Engine engine;
    engine.GetScreen().width = 1000;
    engine.GetScreen().height = 2000;
    engine.AddModule<UI::EventSystem>(engine);
    Camera* camera = nullptr;
    GameObject* follower = nullptr;
    engine.Build([&] {
        camera = &AddCamera(engine, 10); // 100 pixels a unit
        GameObject& target = engine.CreateObject("slot");
        target.SetLocalPosition({2, 3, 0});
        GameObject& area = UI::DefaultControls::CreateCanvas(engine).GetGameObject().AddChild("area");
        UI::RectTransform::Of(area).Stretch();
        follower = &area.AddChild("follower");
        UI::RectTransform::Of(*follower).Place({0, 0}, {0, 0});
        auto& follow = area.AddComponent<WorldRectFollower>();
        follow.target = &target;
        follow.worldSize = [] { return Vector2{2, 1}; };
        follow.follower = follower;
    });
    const struct {
        const char* what;
        // With y counted upwards from the screen's centre (500, 1000), the first camera puts (2,
        // 3) at (700, 1300); 2 by 1 units make 200 by 100 pixels, so the corner is (600, 1250). At
        // 200 pixels a unit the centre is (900, 1600) and the corner (700, 1500).
        Rect shown; // in screen pixels
    } cases[] = {{"the first camera", {600, 1250, 200, 100}}, {"a camera in its place", {700, 1500, 400, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.Tick(1.0f / 60);
        engine.Tick(1.0f / 60);
        const Rect shown = UI::RectTransform::Of(*follower).ScreenRect();
        EXPECT_NEAR(shown.x, c.shown.x, 0.01f);
        EXPECT_NEAR(shown.y, c.shown.y, 0.01f);
        EXPECT_NEAR(shown.width, c.shown.width, 0.01f);
        EXPECT_NEAR(shown.height, c.shown.height, 0.01f);
        camera->GetGameObject().Destroy();
        engine.Build([&] { camera = &AddCamera(engine, 5); }); // 200 pixels a unit
    }
}
