/*
 * Puts a trend graph that can be tapped into the screen interface and ties it to a world object.
 * The graph object carries both the drawing and the button, while a follower on its parent area is
 * given the slot, the size function and the graph to place.
 */
#include "app/level/TrendView.h"

#include "app/art/Palette.h"
#include "display/TrendGraph.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "sensing/AngleTrend.h"
#include "ui/WorldRectFollower.h"

#include <utility>

namespace App {

using namespace Platform;

void AddTrendGraph(Engine& engine, GameObject& slot, std::function<Vector2()> worldSize) {
    GameObject* canvas = engine.Find("Interface");
    // Without an object named Interface no graph is added, so the interface has to be built before
    // this call.
    if (!canvas) {
        return;
    }
    GameObject& area = canvas->AddChild("TrendArea");
    UI::RectTransform::Of(area).Stretch();
    GameObject& object = area.AddChild("trendGraph");
    UI::RectTransform::Of(object).Place({0, 0}, {0, 0});
    auto& graph = object.AddComponent<TrendGraph>();
    Paint(graph, [&graph](const Palette& p) {
        graph.style.face = p.ControlFace.WithAlpha(0.5f);
        graph.style.line = p.LiquidLight;
        graph.style.band = p.LiquidMid.WithAlpha(0.3f);
        graph.style.zero = p.Hint.WithAlpha(0.6f);
        graph.style.label = p.Hint;
    });
    graph.style.cornerRadius = 10;
    graph.style.padding = 6;
    graph.style.lineWidth = 2;
    graph.style.labelSize = 12;
    auto& button = object.AddComponent<UI::Button>();
    button.OnClick.Add(&graph, [] {
        // Looked up at the tap, not when the graph is built; with no trend present the tap does
        // nothing.
        if (AngleTrend::Instance) {
            AngleTrend::Instance->Clear();
        }
    });
    auto& follower = area.AddComponent<WorldRectFollower>();
    follower.target = &slot;
    follower.worldSize = std::move(worldSize);
    follower.minSize = {96, 48}; // dp: a finger's target
    follower.maxSize = {480, 160};
    follower.follower = &object;
}

} // namespace App
