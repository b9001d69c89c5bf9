#include "app/level/LevelScene.h"

#include "ads/BannerPlacement.h"
#include "app/art/Palette.h"
#include "app/level/LevelInterface.h"
#include "app/level/LevelSprites.h"
#include "app/level/TrendView.h"
#include "app/level/VialBuilder.h"
#include "app/screens/ScreenStack.h"
#include "display/BoardSetter.h"
#include "display/CameraSizeFitter.h"
#include "display/LayoutManager.h"
#include "display/TextTurn.h"
#include "display/VialArranger.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "records/SaveManager.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/AngleTrend.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelFeedback.h"
#include "sensing/LevelManager.h"
#include "sensing/PhoneOrientation.h"
#include "sensing/ReadingHold.h"
#include "sensing/ReadingSpread.h"
#include "services/AppReviewManager.h"
#include "services/RateUsManager.h"
#include "ui/DisplaySettingsManager.h"
#include "ui/SafeAreaManager.h"
#include "ui/ThemeManager.h"

namespace App {

using namespace Platform;

namespace {

void AddServices(Engine& engine) {
    GameObject& services = engine.CreateObject("Services");
    LevelManager::Load(services.AddComponent<AccelerometerQueue>());
    // Right after the queue, so every reader this frame sees this frame's spread.
    services.AddComponent<ReadingSpread>();
    services.AddComponent<ReadingHold>();
    services.AddComponent<CalibrationManager>();
    services.AddComponent<PhoneOrientation>();
    services.AddComponent<TextTurn>();
    services.AddComponent<AngleTrend>();
    services.AddComponent<LevelFeedback>();
    services.AddComponent<SaveManager>();
    services.AddComponent<Kalvimo::Scripts::Settings::DisplaySettingsManager>();
    services.AddComponent<ThemeManager>();
    auto& banner = services.AddChild("TopBanner").AddComponent<Tovan::Ads::BannerPlacement>();
    services.AddComponent<Kalvimo::Scripts::UI::SafeAreaManager>().topBanner = &banner;
    GameObject& review = engine.CreateObject("Review");
    review.AddComponent<Tovan::AppReview::AppReviewManager>();
    review.AddComponent<Kalvimo::Scripts::Settings::RateUsManager>();
}

CameraSizeFitter& AddCamera(Engine& engine) {
    GameObject& object = engine.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Camera>();
    Paint(camera, [&camera](const Palette& p) { camera.SetBackgroundColor(p.BoardBottom); });
    // Every raster was made in the old theme's colours, and every pixel on the screen shows them.
    ThemeManager::OnThemeChange.Add(&camera, [&engine] {
        if (auto* renderer = engine.GetModule<Renderer>()) {
            renderer->Art().Clear();
            renderer->DamageAll();
        }
    });
    return object.AddComponent<CameraSizeFitter>();
}

struct Board {
    SpriteRenderer& background;
    GameObject& content; // what the vials hang from: the board's anchors move after the vials
};

Board AddBoard(Engine& engine, const LevelSprites& sprites) {
    GameObject& board = engine.CreateObject("Board");
    auto& background = board.AddChild("Background").AddComponent<SpriteRenderer>();
    background.SetSprite(sprites.board);
    background.SetSortingLayerName("Board");
    // It reaches a little past the view on every side, and never moves on the screen.
    background.SetRasterExtent(RasterExtent::Visible);
    auto& setter = board.AddComponent<BoardSetter>();
    setter.topSide = &board.AddChild("TopSide");
    setter.leftSide = &board.AddChild("LeftSide");
    setter.rightSide = &board.AddChild("RightSide");
    return {background, board.AddChild("Content")};
}

struct Vials {
    GameObject& horizontal;
    GameObject& round;
    GameObject& vertical;
    GameObject& largeRound;
    GameObject& row;
    GameObject& trend; // where the surface layout's trend graph goes

    GameObject& Part(GameObject& group, const char* name) const { return *group.Find(name); }
};

// Offsets from the box's centre in world units. The readouts hang under their vials; a
// column suits tall screens, a row wide ones.
std::vector<Arrangement> AllVials(const Vials& v) {
    GameObject& horizontalReadout = v.Part(v.horizontal, "HorizontalReadout");
    GameObject& verticalReadout = v.Part(v.vertical, "VerticalReadout");
    // Where the vial builder hung a readout under its vial.
    const auto under = [](GameObject& readout, Vector2 vial) { return vial + readout.LocalPosition().XY(); };
    // Horizontal tube over the round vial and the upright tube.
    const Vector2 top{0, 4.9f}, left{-1.1f, -0.95f}, right{3.55f, -0.95f};
    // Turned a quarter, the horizontal tube's readout stands between it and the round vial or,
    // where the screen leaves more room there, over it; the other two under their vials, reaching
    // down as far as the screen leaves free.
    Arrangement column{{9.4f, 12.1f},
                       {{&v.horizontal, top},
                        {&v.round, left},
                        {&v.vertical, right},
                        {&horizontalReadout, under(horizontalReadout, top)},
                        {&verticalReadout, under(verticalReadout, right)}},
                       {{&horizontalReadout, {-1.5f, 2.35f, 3.0f, 1.7f}},
                        {&horizontalReadout, {-1.5f, 5.75f, 3.0f, 0.25f}, ReadoutRoom::Reach::Up},
                        {&v.Part(v.round, "CenterReadout"), {-2.6f, -6.0f, 3.0f, 1.75f}, ReadoutRoom::Reach::Down},
                        {&verticalReadout, {2.8f, -6.0f, 1.8f, 1.75f}, ReadoutRoom::Reach::Down}}};
    // All three side by side, their readouts on the line of the round vial's.
    const Vector2 first{-4.75f, 0.65f}, middle{3.55f, 0.65f}, last{8.3f, 0.65f};
    const float line = under(v.Part(v.round, "CenterReadout"), middle).y;
    Arrangement row{{18.9f, 8.5f},
                    {{&v.horizontal, first},
                     {&v.round, middle},
                     {&v.vertical, last},
                     {&horizontalReadout, {under(horizontalReadout, first).x, line}},
                     {&verticalReadout, {under(verticalReadout, last).x, line}}},
                    // Turned a quarter (a window near square), the horizontal tube's readout and
                    // the round vial's under the tube, the upright tube's under it.
                    {{&horizontalReadout, {-5.5f, -4.2f, 1.5f, 4.0f}},
                     {&v.Part(v.round, "CenterReadout"), {-2.3f, -4.2f, 1.6f, 4.0f}},
                     {&verticalReadout, {7.6f, -4.2f, 1.8f, 1.55f}, ReadoutRoom::Reach::Down}}};
    return {column, row};
}

// The surface layout's trend graph, in world units.
constexpr Vector2 kTrendSize{8.4f, 2.4f};
constexpr Vector2 kTrendSizeWide{5.0f, 1.9f};

std::vector<Arrangement> SurfaceVial(const Vials& v) {
    GameObject& centre = v.Part(v.largeRound, "CenterReadout");
    const auto rowParts = [&v](Vector2 horizontal, Vector2 vertical) {
        const Vector2 icon{0, 1.0f};
        return std::vector<std::pair<GameObject*, Vector2>>{{&v.row, horizontal},
                                                            {&v.Part(v.row, "HorizontalReadout"), horizontal},
                                                            {&v.Part(v.row, "HorizontalIcon"), horizontal + icon},
                                                            {&v.Part(v.row, "VerticalReadout"), vertical},
                                                            {&v.Part(v.row, "VerticalIcon"), vertical + icon}};
    };
    // The vial over its readout, the other two side by side beneath, the trend at the bottom.
    // Turned a quarter, the three readouts stand side by side between the vial and the trend,
    // clear of the icons.
    Arrangement column{{9.2f, 16.4f},
                       {{&v.largeRound, {0, 3.6f}}, {&centre, {0, -1.4f}}},
                       {{&centre, {-1.5f, -5.3f, 3.0f, 4.6f}},
                        {&v.Part(v.row, "HorizontalReadout"), {-4.5f, -5.3f, 1.05f, 4.6f}},
                        {&v.Part(v.row, "VerticalReadout"), {2.75f, -5.3f, 1.75f, 4.6f}}}};
    for (const auto& part : rowParts({-2.5f, -3.8f}, {2.5f, -3.8f})) {
        column.places.push_back(part);
    }
    column.places.push_back({&v.trend, {0, -6.6f}});
    // The vial at the left, its readouts stacked at its right over the trend.
    // Turned a quarter, side by side at the vial's right, clear of the icons and over the trend.
    Arrangement row{{15.4f, 9.2f},
                    {{&v.largeRound, {-3.1f, 0}}, {&centre, {5.2f, 3.4f}}},
                    {{&centre, {1.3f, -2.5f, 1.6f, 7.0f}},
                     {&v.Part(v.row, "HorizontalReadout"), {2.95f, -2.5f, 1.35f, 7.0f}},
                     {&v.Part(v.row, "VerticalReadout"), {6.1f, -2.5f, 1.5f, 7.0f}}}};
    for (const auto& part : rowParts({5.2f, 0.95f}, {5.2f, -1.45f})) {
        row.places.push_back(part);
    }
    row.places.push_back({&v.trend, {5.2f, -3.6f}});
    return {column, row};
}

VialArranger& AddArranger(Engine& engine, CameraSizeFitter& fitter, const Board& board, const Vials& vials) {
    auto& arranger = board.content.AddComponent<VialArranger>();
    arranger.fitter = &fitter;
    arranger.background = &board.background;
    arranger.layouts = {SurfaceVial(vials), AllVials(vials)};
    for (const char* bar : {"TopBar", "BottomBar", "SimulatedSensorHint"}) {
        if (GameObject* object = engine.Find(bar)) {
            arranger.keepClear.push_back(&UI::RectTransform::Of(*object));
        }
    }
    if (GameObject* messages = engine.Find("InfoPopup")) {
        arranger.preferClear.push_back(&UI::RectTransform::Of(*messages));
    }
    return arranger;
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
    CameraSizeFitter& fitter = AddCamera(engine);
    const Board board = AddBoard(engine, sprites);
    const VialBuilder builder(sprites);

    // Layout 0: one large round vial with every readout. Layout 1, the default: all three
    // vials, each with its readout.
    GameObject& row = builder.ReadoutRow(board.content);
    const Vials vials{builder.Tube(board.content, AngleType::Horizontal),
                      builder.Round(board.content, LevelSizes::RoundVial, "Round"),
                      builder.Tube(board.content, AngleType::Vertical),
                      builder.Round(board.content, LevelSizes::LargeRoundVial, "LargeRound"),
                      row,
                      row.AddChild("TrendSlot")};
    auto& layouts = engine.CreateObject("Layouts").AddComponent<LayoutManager>();
    layouts.layouts = {Layout{{&vials.largeRound, &vials.row}},
                       Layout{{&vials.horizontal, &vials.round, &vials.vertical}}};
    AddLevelInterface(engine, options, AddScreenStack(engine));
    const VialArranger& arranger = AddArranger(engine, fitter, board, vials);
    AddTrendGraph(engine, vials.trend,
                  [&arranger] { return arranger.ArrangementInForce() == 1 ? kTrendSizeWide : kTrendSize; });
}

} // namespace App
