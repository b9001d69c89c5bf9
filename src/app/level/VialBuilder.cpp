#include "app/level/VialBuilder.h"

#include "app/art/Palette.h"
#include "display/BesideText.h"
#include "display/BubbleColor.h"
#include "display/BubbleReflection.h"
#include "display/BubbleRound.h"
#include "display/BubbleSquare.h"
#include "display/LevelDisplayRound.h"
#include "display/UprightTurn.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ClipBandShader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "sensing/ArrowDirection.h"
#include "sensing/LevelManager.h"
#include "ui/TextLayer.h"

#include <cmath>
#include <numbers>

namespace App {

using namespace Platform;

namespace {

// Bubbles are light bodies in a thick liquid: a small mass makes the tilt forces move them
// within a fraction of a second, the drag settles them without ringing.
constexpr float kBubbleMass = 0.001f;
constexpr float kTubeBubbleDrag = 7.0f;
constexpr float kRoundBubbleDrag = 8.0f;
constexpr float kTubeBubbleRadius = 0.45f;
constexpr float kRoundBubbleRadius = 0.6f;
constexpr float kMaxStretch = 1.2f; // the bubbles' largest stretch
// A resting bubble sleeps until its forces change by more than this: a change of the tilt by a
// thousandth of a degree (0.000017 g) wakes it, while the pull of its spring changing by the
// little it still creeps before Box2D lets it sleep does not.
constexpr float kBubbleWakeForce = 4e-6f;

SpriteRenderer& AddSprite(GameObject& object, std::shared_ptr<const Sprite> sprite, const char* layer, int order = 0) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

Rigidbody2D& AddBubbleBody(GameObject& bubble, float radius, float drag) {
    bubble.AddComponent<CircleCollider2D>().radius = radius;
    auto& body = bubble.AddComponent<Rigidbody2D>();
    body.mass = kBubbleMass;
    body.linearDrag = drag;
    body.gravityScale = 0.0f;
    body.bullet = true; // a fast bubble must not tunnel through its vial wall
    body.WakeForce = kBubbleWakeForce;
    return body;
}

void AddWalls(GameObject& vial, std::vector<Vector2> outline) {
    vial.AddComponent<Rigidbody2D>().bodyType = BodyType::Static;
    vial.AddComponent<LoopCollider2D>().points = std::move(outline);
}

std::vector<Vector2> CircleOutline(float radius) {
    constexpr int kPoints = 48;
    std::vector<Vector2> points;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// Texts sort above the glass and bubbles, whatever order their vial was built in.
void PutInReadoutLayer(GameObject& object) { object.AddComponent<TextLayer>().layer = "Readouts"; }

// maxWidth keeps the widest text of any unit and format clear of the neighbouring readouts.
TextRenderer& AddReadout(GameObject& parent, const char* name, Vector2 at, float maxWidth,
                         TextAlign align = TextAlign::Center) {
    GameObject& object = parent.AddChild(name);
    object.SetLocalPosition(Vector3(at));
    auto& text = object.AddComponent<TextRenderer>();
    text.SetFontSize(LevelSizes::Readout);
    text.SetMaxWidth(maxWidth);
    text.SetAlignment(align);
    text.SetWeight(FontWeight::Bold);
    PaintColor(text, &Palette::Readout);
    PutInReadoutLayer(object);
    return text;
}

// The readout's uncertainty, small and muted just under its digits, aligned as they are: beside
// the readout, never in its text.
TextRenderer& AddUncertainty(TextRenderer& readout) {
    GameObject& object = readout.GetGameObject().AddChild("Uncertainty");
    object.SetLocalPosition({0, -LevelSizes::Readout * 0.5f, 0});
    auto& text = object.AddComponent<TextRenderer>();
    text.SetFontSize(LevelSizes::Uncertainty);
    text.SetMaxWidth(readout.MaxWidth());
    text.SetAlignment(readout.Alignment());
    text.SetVerticalAlignment(TextBaseline::Top);
    PaintColor(text, &Palette::Hint);
    PutInReadoutLayer(object);
    return text;
}

template <typename Display>
Display& AddDisplay(TextRenderer& text) {
    auto& display = text.GetGameObject().AddComponent<Display>();
    display.degrees = &text;
    display.uncertainty = &AddUncertainty(text);
    auto& turn = text.GetGameObject().AddComponent<UprightTurn>();
    turn.text = &text;
    turn.uncertainty = display.uncertainty;
    turn.below = LevelSizes::Readout * 0.5f + LevelSizes::Uncertainty;
    return display;
}

void AddLevelDisplay(TextRenderer& text, AngleType type) { AddDisplay<LevelDisplay>(text).levelAngle = type; }

// The push of gravity on a bubble at the level threshold's tilt.
float LevelPush() { return std::sin(LevelManager::LevelTolerance * std::numbers::pi_v<float> / 180.0f); }

} // namespace

// Near level the spring has no linear term, so the bubble leaves the centre with the square
// root of the tilt: the ring is sized to where it rests at the level threshold.
float VialBuilder::LevelRingRadius(const BubbleRound& physics) {
    return LevelSizes::RoundBubble / 2 + physics.RestDistance(LevelPush());
}

GameObject& VialBuilder::Tube(GameObject& parent, AngleType type) const {
    const bool upright = type == AngleType::Vertical;
    const Vector2 size = upright ? LevelSizes::UprightTube : LevelSizes::Tube;
    GameObject& group = parent.AddChild(upright ? "VerticalVial" : "HorizontalVial");

    GameObject& vial = group.AddChild("Tube");
    vial.SetLocalEulerAngles({0, 0, upright ? 90.0f : 0.0f});
    AddSprite(vial.AddChild("Glass"), upright ? sprites.uprightTubeGlass : sprites.tubeGlass, "Glass");
    const float innerHalfLength = size.x / 2 - LevelSizes::TubeWall * size.y;
    const float innerHalfHeight = size.y / 2 - LevelSizes::TubeWall * size.y;
    // The bubble's rounded end, at its longest, stops at the end of the spirit.
    const float travel = innerHalfLength - LevelSizes::TubeBubble.x / 2 * kMaxStretch;
    const float wallX = travel + kTubeBubbleRadius;
    AddWalls(
        vial,
        {{-wallX, -innerHalfHeight}, {wallX, -innerHalfHeight}, {wallX, innerHalfHeight}, {-wallX, innerHalfHeight}});
    // The window's reflection ends where the glass starts to round off.
    const float straightHalfLength = innerHalfLength - innerHalfHeight;
    GameObject& topEdge = vial.AddChild("TopEdge");
    topEdge.SetLocalPosition({straightHalfLength, 0, 0});
    GameObject& bottomEdge = vial.AddChild("BottomEdge");
    bottomEdge.SetLocalPosition({-straightHalfLength, 0, 0});

    GameObject& bubble = vial.AddChild("Bubble");
    AddBubbleBody(bubble, kTubeBubbleRadius, kTubeBubbleDrag);
    auto& physics = bubble.AddComponent<BubbleSquare>();
    physics.angleType = type;
    // The linear term moves the bubble about a seventh of a unit per tenth of a degree; the
    // quadratic one brings it to the tube's end at six degrees, whatever the tube's length.
    constexpr float kLinear = 0.01f;
    const float quadratic = std::sqrt((std::sin(6 * std::numbers::pi_v<float> / 180) - kLinear * travel)) / travel;
    physics.antiForce = {-quadratic, -quadratic};
    physics.constAntiForce = {-kLinear, -kLinear};
    physics.fMax = 1.0f;
    physics.maxBounds = {{0, 0, 0}, {travel + 0.6f, innerHalfHeight + 0.6f, 1.0f}};
    // Level, the bubble stands at its longest; its ends stay inside the marks exactly while level.
    const float levelEnd = LevelSizes::TubeBubble.x / 2 * kMaxStretch + physics.RestDistance(LevelPush(), travel);
    AddSprite(vial, LevelSprites::Tube(size, levelEnd), "Vials");
    SpriteRenderer& image = AddSprite(bubble, sprites.tubeBubble, "Bubbles");
    SpriteRenderer& shine = AddSprite(bubble.AddChild("Reflection"), sprites.tubeBubbleReflection, "Bubbles", 1);
    shine.GetMaterial().SetShader(ClipBandShader(upright ? BandAxis::Y : BandAxis::X, "_Bottom", "_Top"));
    auto& color = bubble.AddComponent<BubbleColor>();
    color.spriteRenderer = &image;
    color.isLevelSprite = sprites.tubeBubbleLevel;
    color.isNotLevelSprite = sprites.tubeBubble;
    color.angleType = type;
    auto& reflection = bubble.AddComponent<Kalvimo::Scripts::Effects::BubbleReflection>();
    reflection.topEdge = &topEdge;
    reflection.bottomEdge = &bottomEdge;
    reflection.vertical = upright;
    reflection.reflection = &shine;

    // The upright tube's readout ends at the tube's right edge, clear of the round vial's.
    const Vector2 readoutAt = upright ? Vector2{size.y / 2, -size.x / 2 - 0.85f} : Vector2{0, -size.y / 2 - 0.8f};
    AddLevelDisplay(
        upright ? AddReadout(group, "VerticalReadout", readoutAt, LevelSizes::UprightTubeReadout, TextAlign::Right)
                : AddReadout(group, "HorizontalReadout", readoutAt, LevelSizes::TubeReadout),
        type);
    return group;
}

GameObject& VialBuilder::Round(GameObject& parent, float diameter, const std::string& name) const {
    const bool large = diameter > LevelSizes::RoundVial;
    GameObject& group = parent.AddChild(name + "Vial");

    GameObject& vial = group.AddChild("Vial");
    const float innerRadius = diameter / 2 * (1 - LevelSizes::RoundWall);
    AddWalls(vial, CircleOutline(innerRadius));

    GameObject& bubble = vial.AddChild("Bubble");
    AddBubbleBody(bubble, kRoundBubbleRadius, kRoundBubbleDrag);
    auto& physics = bubble.AddComponent<BubbleRound>();
    physics.antiForce = -0.05f;
    physics.constAntiForce = -0.043f;
    physics.fMax = 1.0f;
    physics.resist = -0.001f;
    physics.maxRange = innerRadius - kRoundBubbleRadius + 0.5f;
    AddSprite(vial, LevelSprites::RoundVial(diameter, LevelRingRadius(physics)), "Vials");
    AddSprite(vial.AddChild("Glass"), large ? sprites.largeRoundVialGlass : sprites.roundVialGlass, "Glass");
    GameObject& sprite = bubble.AddChild("Sprite");
    physics.sprite = &sprite;
    auto& color = bubble.AddComponent<BubbleColor>();
    color.spriteRenderer = &AddSprite(sprite, sprites.roundBubble, "Bubbles");
    color.isLevelSprite = sprites.roundBubbleLevel;
    color.isNotLevelSprite = sprites.roundBubble;
    color.angleType = AngleType::Center;

    TextRenderer& text = AddReadout(group, "CenterReadout", {0, -diameter / 2 - 0.8f},
                                    large ? LevelSizes::LargeRoundReadout : LevelSizes::RoundReadout);
    auto& display = AddDisplay<LevelDisplayRound>(text);
    GameObject& arrow = text.GetGameObject().AddChild("DownhillArrow");
    arrow.AddComponent<ArrowDirection>();
    auto& beside = arrow.AddComponent<BesideText>();
    beside.text = &text;
    beside.gap = LevelSizes::Arrow / 2 + 0.25f;
    // Turned downhill, the arrow's corners reach out by half its diagonal.
    text.GetGameObject().GetComponent<UprightTurn>()->before =
        beside.gap + LevelSizes::Arrow / std::numbers::sqrt2_v<float>;
    AddSprite(arrow, sprites.arrow, "Readouts");
    display.components = {&arrow};
    return group;
}

GameObject& VialBuilder::ReadoutRow(GameObject& parent) const {
    GameObject& row = parent.AddChild("ReadoutRow");
    for (const AngleType type : {AngleType::Horizontal, AngleType::Vertical}) {
        const bool upright = type == AngleType::Vertical;
        const float x = upright ? 2.5f : -2.5f;
        TextRenderer& text =
            AddReadout(row, upright ? "VerticalReadout" : "HorizontalReadout", {x, 0}, LevelSizes::RowReadout);
        AddLevelDisplay(text, type);
        GameObject& icon = row.AddChild(upright ? "VerticalIcon" : "HorizontalIcon");
        icon.SetLocalPosition({x, 1.0f, 0});
        const float iconScale = upright ? 0.16f : 0.2f;
        icon.SetLocalScale({iconScale, iconScale, 1});
        icon.SetLocalEulerAngles({0, 0, upright ? 90.0f : 0.0f});
        AddSprite(icon, upright ? sprites.uprightTube : sprites.tube, "Readouts");
    }
    return row;
}

} // namespace App
