/*
 * Checks the camera's mapping between world, screen and canvas, and which camera counts as the
 * main one. The fixture sets a portrait screen of 1080 × 2400 and a size that makes the view ten
 * units wide, so one unit is 108 pixels in all the worked values. Screen points start at the
 * bottom left with y up, canvas points at the top left with y down. The last test builds its own
 * engine, because it needs a scene without the fixture's camera.
 */
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.GetScreen().width = 1080;
        engine.GetScreen().height = 2400;
        engine.Build([&] { camera = &engine.CreateObject("Camera").AddComponent<Camera>(); });
        // The size is half the visible height: 5 / 0.45 = 11.111 units. With an aspect of 1080 /
        // 2400 = 0.45, half the width is then 5.
        camera->SetOrthographicSize(5.0f / 0.45f);
    }

    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PortraitPhoneShowsTenUnitsAcross) {
    EXPECT_NEAR(camera->OrthographicSize(), 11.111f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.45f);
    // 2400 pixels over 2 · 11.111 units.
    EXPECT_NEAR(camera->PixelsPerUnit(), 108.0f, 1e-3f);

    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    const Case cases[] = {
        {{540, 1200, 0}, {0, 0, 0}},             // centre
        {{0, 1200, 0}, {-5, 0, 0}},              // left edge, half height
        {{1080, 1200, 0}, {5, 0, 0}},            // right edge
        {{540, 2400, 0}, {0, 11.111f, 0}},       // top edge
        {{0, 0, 0}, {-5, -11.111f, 0}},          // bottom-left corner
        {{540 + 108, 1200 + 216, 3}, {1, 2, 3}}, // depth carries into world z
    };
    for (const Case& c : cases) {
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(world.z, c.world.z, 1e-5f);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-5f);
    }
}

TEST_F(CameraTest, FollowsItsObjectsPositionAndTurn) {
    GameObject& object = camera->GetGameObject();
    // From z = -10, a screen depth of 10 lands on world z = 0.
    object.SetPosition({2, 3, -10});
    object.SetEulerAngles({0, 0, 90});
    // Turned a quarter left, the screen's right points along world +y.
    const Vector3 right = camera->ScreenToWorldPoint({540 + 108, 1200, 10});
    EXPECT_NEAR(right.x, 2.0f, 1e-4f);
    // 108 pixels right of the centre is one unit, which the turn sends along +y: (2, 3) becomes
    // (2, 4).
    EXPECT_NEAR(right.y, 4.0f, 1e-4f);
    EXPECT_NEAR(right.z, 0.0f, 1e-5f);
    const Vector3 screen = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 1200.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-5f);
}

TEST_F(CameraTest, CanvasPixelsRunDownFromTheTopLeft) {
    const Affine toCanvas = camera->WorldToCanvas(1080, 2400);
    // 11.111 is a rounded half height and leaves about 0.01 pixel of error, hence the wider
    // tolerance.
    const Vector2 topLeft = toCanvas.Apply({-5, 11.111f});
    EXPECT_NEAR(topLeft.x, 0.0f, 0.1f);
    EXPECT_NEAR(topLeft.y, 0.0f, 0.1f);
    // One unit up lowers the canvas y by 108.
    const Vector2 above = toCanvas.Apply({0, 1});
    EXPECT_NEAR(above.x, 540.0f, 1e-3f);
    EXPECT_NEAR(above.y, 1200.0f - 108.0f, 1e-3f);
    // A half-size screenshot shows the same picture.
    const Vector2 small = camera->WorldToCanvas(540, 1200).Apply({0, 1});
    // Half the pixels for the same view gives 54 per unit.
    EXPECT_NEAR(small.x, 270.0f, 1e-3f);
    EXPECT_NEAR(small.y, 600.0f - 54.0f, 1e-3f);
}

TEST_F(CameraTest, RejectsSizesThatAreNotPositive) {
    // NaN is listed because it makes every ordering comparison false, so a check like size <= 0
    // would let it through.
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        camera->SetOrthographicSize(bad);
        EXPECT_NEAR(camera->OrthographicSize(), 11.111f, 1e-3f);
    }
}

TEST(MainCamera, IsTheFirstActiveEnabledCameraInSceneOrder) {
    Engine engine;
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Camera* disabled = nullptr;
    Camera* nested = nullptr;
    Camera* later = nullptr;
    GameObject* inactive = nullptr;
    // The order of creation is what is tested: two cameras that do not qualify come first, then
    // one on a child object, then a plain one.
    engine.Build([&] {
        inactive = &engine.CreateObject("Inactive");
        inactive->AddComponent<Camera>();
        inactive->SetActive(false);
        disabled = &engine.CreateObject("Disabled").AddComponent<Camera>();
        disabled->SetEnabled(false);
        nested = &engine.CreateObject("Rig").AddChild("Eye").AddComponent<Camera>();
        later = &engine.CreateObject("Later").AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(engine), nested);
    // Switching off the parent rules out the camera on its child, so the search moves on to Later.
    nested->GetGameObject().Parent()->SetActive(false);
    EXPECT_EQ(Camera::Main(engine), later);
    // Disabled stands before Rig and Later in the scene, so it takes over as soon as it is
    // enabled, although Later was the main camera until then.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), disabled);
}

} // namespace
} // namespace Platform
