/*
 * Sets up a camera and groups of sprites and labels, each group showing another side of the
 * renderer. BuildRenderDemo names the sorting layers, makes the two shared sprites and then runs
 * the group builders inside one engine build block. The builders go through AddSprite and AddText,
 * which attach and set up the renderer component. Motion comes from Spinner components, and the
 * view's size from a WidthFitter beside the camera.
 */
#include "app/demo/RenderDemo.h"

#include "app/demo/DemoArt.h"
#include "app/demo/Spinner.h"
#include "app/demo/WidthFitter.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipBandShader.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <string>

namespace App::Demo {

using namespace Platform;

namespace {

// The sprite is held by shared pointer, so many objects can draw the same one with their own order
// and colour. The layer should be one of the names set in BuildRenderDemo.
SpriteRenderer& AddSprite(GameObject& object, std::shared_ptr<const Sprite> sprite, const std::string& layer, int order,
                          Color color = {}) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    renderer.SetColor(color);
    return renderer;
}

TextRenderer& AddText(GameObject& object, std::string text, float size, Color color,
                      FontWeight weight = FontWeight::Regular) {
    auto& label = object.AddComponent<TextRenderer>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetWeight(weight);
    label.SetSortingLayerName("Text");
    return label;
}

void BuildVials(Engine& engine, const std::shared_ptr<const Sprite>& vial) {
    const float angles[] = {0.0f, -8.0f, 90.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject& object = engine.CreateObject("Vial " + std::to_string(i));
        const float x = i == 2 ? 4.0f : -0.6f;
        // The heights come out as 6, 3.4 and 0.8. The last vial stands on end, so it moves to x =
        // 4, beside the other two.
        object.SetLocalPosition({x, 6.0f - 2.6f * static_cast<float>(i), 0});
        object.SetLocalEulerAngles({0, 0, angles[i]});
        // Alpha falls from 1 through 0.8 to 0.6, and the rising order draws later vials over
        // earlier ones where they overlap.
        AddSprite(object, vial, "Glass", i, Color{1, 1, 1, 1.0f - 0.2f * static_cast<float>(i)});
    }
}

void BuildDiscs(Engine& engine, const std::shared_ptr<const Sprite>& disc) {
    for (int i = 0; i < 5; ++i) {
        GameObject& object = engine.CreateObject("Disc " + std::to_string(i));
        // The centres run from -3.2 to 3.2 in steps of 1.6; with discs 1.4 wide, that leaves gaps
        // of 0.2.
        object.SetLocalPosition({-3.2f + 1.6f * static_cast<float>(i), -0.5f, 0});
        // The first four fade from alpha 1 to 0.46, and the fifth shows a colour tint instead.
        const Color tint = i == 4 ? Color::Hex(0xFF6060) : Color{1, 1, 1, 1.0f - 0.18f * static_cast<float>(i)};
        AddSprite(object, disc, "Default", 0, tint);
    }
}

void BuildBubble(Engine& engine, const std::shared_ptr<const Sprite>& disc) {
    GameObject& bubble = engine.CreateObject("Bubble");
    bubble.SetLocalPosition({0, -5.0f, 0});
    bubble.SetLocalScale({2.5f, 2.5f, 1});
    AddSprite(bubble, disc, "Default", 1);
    auto& spinner = bubble.AddComponent<Spinner>();
    // Spinner turns by default, so the rotation is switched off to leave the pulse alone. With
    // 0.12 the bubble's x scale swings between 2.5 * 0.88 = 2.2 and 2.5 * 1.12 = 2.8.
    spinner.degreesPerSecond = 0;
    spinner.pulse = 0.12f;

    // As a child, the reflection follows the bubble's pulse and multiplies its scale: 0.7 * 2.5 =
    // 1.75 across at rest.
    GameObject& shine = bubble.AddChild("Reflection");
    shine.SetLocalPosition({0, 0.1f, 0});
    shine.SetLocalScale({0.7f, 0.6f, 1});
    auto& reflection = AddSprite(shine, Sprite::FromArt(Highlight(), {1, 1}), "Glass", 10);
    Material material;
    // The shader looks up its limits by these two names, so the SetFloat calls must use the same
    // ones.
    material.SetShader(ClipBandShader(BandAxis::Y, "_Bottom", "_Top"));
    material.SetFloat(Material::PropertyToId("_Bottom"), 0.45f);
    material.SetFloat(Material::PropertyToId("_Top"), 1.0f);
    reflection.SetMaterial(std::move(material));
}

void BuildLabels(Engine& engine) {
    GameObject& title = engine.CreateObject("Title");
    title.SetLocalPosition({0, 9.0f, 0});
    AddText(title, "Drawing demo", 0.9f, Color::Hex(0xF0F0F0), FontWeight::Bold);

    GameObject& readout = engine.CreateObject("Readout");
    readout.SetLocalPosition({0, -9.0f, 0});
    AddText(readout, "12.5°", 1.6f, Color::Hex(0xFFE070), FontWeight::Medium);

    GameObject& note = engine.CreateObject("Note");
    note.SetLocalPosition({-4.5f, 2.2f, 0});
    note.SetLocalEulerAngles({0, 0, 8});
    // The text tries a line break and letters outside Latin-1, such as ż and ł, along with the
    // tilt and the alpha.
    auto& noteText = AddText(note, "Rotated, scaled,\nalpha-blended: Zażółć", 0.45f, Color::Hex(0xA0D0FF, 0.85f));
    noteText.SetAlignment(TextAlign::Left);

    GameObject& spinning = engine.CreateObject("Spinning label");
    spinning.SetLocalPosition({3.0f, -2.6f, 0});
    AddText(spinning, "spin", 0.6f, Color::Hex(0xFFFFFF, 0.7f));
    // At 45 degrees per second, a full turn takes 8 seconds.
    spinning.AddComponent<Spinner>().degreesPerSecond = 45;
}

} // namespace

// The sprites are made once and shared by the builders. Without a Renderer the layers are left
// unset, and the objects are still created.
void BuildRenderDemo(Engine& engine) {
    if (Renderer* renderer = engine.GetModule<Renderer>()) {
        renderer->Layers().Set({"Background", "Default", "Glass", "Text"});
    }
    const auto disc = Sprite::FromArt(GlassDisc(), {1.4f, 1.4f});
    const auto vial = Sprite::FromArt(Vial(), {8.0f, 1.4f});
    engine.Build([&] {
        GameObject& cameraObject = engine.CreateObject("Main Camera");
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetBackgroundColor(Color::Hex(0x1B2330));
        // It looks for the camera on its own object, so it has to be added here and not to a
        // separate one.
        cameraObject.AddComponent<WidthFitter>();
        BuildVials(engine, vial);
        BuildDiscs(engine, disc);
        BuildBubble(engine, disc);
        BuildLabels(engine);
    });
}

} // namespace App::Demo
