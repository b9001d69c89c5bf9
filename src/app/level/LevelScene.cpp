#include "app/level/LevelScene.h"

#include "ads/BannerPlacement.h"
#include "app/art/Palette.h"
#include "app/level/LevelInterface.h"
#include "app/level/LevelSprites.h"
#include "app/level/VialBuilder.h"
#include "app/screens/ScreenStack.h"
#include "display/BoardSetter.h"
#include "display/CameraSizeFitter.h"
#include "display/LayoutManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelManager.h"
#include "sensing/PhoneOrientation.h"
#include "services/AppReviewManager.h"
#include "services/RateUsManager.h"
#include "ui/DisplaySettingsManager.h"
#include "ui/SafeAreaManager.h"

namespace App {

using namespace Platform;

namespace {

void AddServices(Engine& engine) {
    GameObject& services = engine.CreateObject("Services");
    LevelManager::Load(services.AddComponent<AccelerometerQueue>());
    services.AddComponent<CalibrationManager>();
    services.AddComponent<PhoneOrientation>();
    services.AddComponent<Kalvimo::Scripts::Settings::DisplaySettingsManager>();
    auto& banner = services.AddChild("TopBanner").AddComponent<Tovan::Ads::BannerPlacement>();
    services.AddComponent<Kalvimo::Scripts::UI::SafeAreaManager>().topBanner = &banner;
    GameObject& review = engine.CreateObject("Review");
    review.AddComponent<Tovan::AppReview::AppReviewManager>();
    review.AddComponent<Kalvimo::Scripts::Settings::RateUsManager>();
}

void AddCamera(Engine& engine) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.AddComponent<Camera>().SetBackgroundColor(Palette::BoardBottom);
    object.AddComponent<CameraSizeFitter>();
}

// The board and its edge anchors; returns the left one, which the vials hang from.
GameObject& AddBoard(Engine& engine, const LevelSprites& sprites) {
    GameObject& board = engine.CreateObject("Board");
    auto& background = board.AddChild("Background").AddComponent<SpriteRenderer>();
    background.SetSprite(sprites.board);
    background.SetSortingLayerName("Board");
    auto& setter = board.AddComponent<BoardSetter>();
    setter.topSide = &board.AddChild("TopSide");
    setter.leftSide = &board.AddChild("LeftSide");
    setter.rightSide = &board.AddChild("RightSide");
    return *setter.leftSide;
}

} // namespace

void BuildLevelScene(Engine& engine, const LevelSceneOptions& options) {
    if (!engine.GetModule<PhysicsWorld2D>()) {
        engine.AddModule<PhysicsWorld2D>(Vector2{0, 0});
    }
    if (auto* renderer = engine.GetModule<Renderer>()) {
        renderer->Layers().Set({"Board", "Vials", "Bubbles", "Glass", "Readouts"});
    }
    const LevelSprites sprites = LevelSprites::Make();
    AddServices(engine);
    AddCamera(engine);
    GameObject& left = AddBoard(engine, sprites);
    const VialBuilder vials(sprites);

    // Layout 0: one large round vial with every readout beneath it. Layout 1, the default:
    // all three vials, each with its readout.
    // The instrument sits a little above the screen's middle (the left anchor's height) and
    // leaves the bottom of tall screens to the thumb.
    GameObject& largeRound = vials.Round(left, {5.0f, 1.2f}, LevelSizes::LargeRoundVial, "LargeRound");
    GameObject& readoutRow = vials.ReadoutRow(left, {5.0f, -6.5f});
    GameObject& horizontal = vials.Tube(left, {5.0f, 6.4f}, AngleType::Horizontal);
    GameObject& round = vials.Round(left, {4.05f, -0.8f}, LevelSizes::RoundVial, "Round");
    GameObject& vertical = vials.Tube(left, {8.85f, -0.8f}, AngleType::Vertical);

    auto& layouts = engine.CreateObject("Layouts").AddComponent<LayoutManager>();
    layouts.layouts = {Layout{{&largeRound, &readoutRow}}, Layout{{&horizontal, &round, &vertical}}};
    AddLevelInterface(engine, options, AddScreenStack(engine));
}

} // namespace App
