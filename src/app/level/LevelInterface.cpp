#include "app/level/LevelInterface.h"

#include "app/art/Palette.h"
#include "display/SwitchLayoutButton.h"
#include "platform/core/Engine.h"
#include "platform/i18n/LocalizeText.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/SafeArea.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kBarHeight = 150;
constexpr float kButtonSize = 118;

// Two panes side by side over one below: "change the arrangement".
void DrawLayoutIcon(Canvas& c, const Rect& area, const Color& color) {
    const float s = std::min(area.width, area.height) * 0.42f;
    const float x = area.x + (area.width - s) / 2, y = area.y + (area.height - s) / 2;
    const float gap = s * 0.12f, half = (s - gap) / 2;
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(x, y, half, half, s * 0.08f);
    c.RoundRect(x + half + gap, y, half, half, s * 0.08f);
    c.RoundRect(x, y + half + gap, s, half, s * 0.08f);
    c.Fill();
}

Button& AddIconButton(GameObject& bar, const char* name, Vector2 anchor, Vector2 position, UI::Image::Artwork icon) {
    GameObject& object = bar.AddChild(name);
    RectTransform::Of(object).Place(anchor, {kButtonSize, kButtonSize}, position);
    auto& face = object.AddComponent<UI::Image>();
    face.SetColor(Color::Hex(0x2b3038, 0.92f));
    face.CornerRadius = kButtonSize / 2;
    face.OutlineColor = Color::Hex(0xffffff, 0.14f);
    face.OutlineWidth = 2;
    GameObject& glyph = object.AddChild("Icon");
    RectTransform::Of(glyph).Stretch();
    auto& image = glyph.AddComponent<UI::Image>();
    image.RaycastTarget = false;
    image.SetColor(Palette::Readout);
    image.Draw = std::move(icon);
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &face;
    return button;
}

void AddHint(GameObject& safe, const char* entry) {
    Text& hint = DefaultControls::CreateText(safe, "SimulatedSensorHint", "");
    RectTransform::Of(hint.GetGameObject()).Place({0.5f, 0}, {980, 140}, {0, 40});
    hint.HorizontalAlign = HorizontalAlignment::Center;
    hint.FontSize = 34;
    hint.SetColor(Palette::Hint);
    hint.RaycastTarget = false;
    auto& localized = hint.GetGameObject().AddComponent<LocalizeText>();
    localized.target = &hint;
    localized.text = {"Level", entry};
}

} // namespace

const std::vector<std::string>& LevelControlNames() {
    static const std::vector<std::string> names{"layoutButton"};
    return names;
}

void AddLevelInterface(Engine& engine, const LevelSceneOptions& options) {
    if (!EventSystem::Of(engine)) {
        engine.AddModule<EventSystem>(engine);
    }
    InterfaceCanvas& canvas = DefaultControls::CreateCanvas(engine, "Interface");
    canvas.MatchWidthOrHeight = 0.0f;
    GameObject& safe = canvas.GetGameObject().AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();

    GameObject& bar = safe.AddChild("TopBar");
    RectTransform::Of(bar).Stretch({0, 1}, {1, 1}, {0, -kBarHeight}, {0, 0});
    AddIconButton(bar, "layoutButton", {1, 0.5f}, {-36, 0}, DrawLayoutIcon)
        .GetGameObject()
        .AddComponent<SwitchLayoutButton>();
    if (options.simulatedSensor) {
        AddHint(safe, "SimulatedSensor");
    }
}

} // namespace App
