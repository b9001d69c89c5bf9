/*
 * Times engine ticks while a held pointer moves over a scroll view of button rows, built once
 * before the timed loop.
 */
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

// A frame of an interface with a long list under a finger that drags it: the layout passes,
// the raycasts and the dispatch, without drawing.
void InterfaceFrameWithLongList(benchmark::State& state) {
    Engine engine;
    engine.AddModule<UI::EventSystem>(engine);
    engine.Build([&] {
        UI::InterfaceCanvas& canvas = UI::DefaultControls::CreateCanvas(engine);
        UI::ScrollRect& list = UI::DefaultControls::CreateScrollView(canvas.GetGameObject(), "list");
        UI::RectTransform::Of(list.GetGameObject()).Stretch();
        for (int i = 0; i < state.range(0); ++i) {
            UI::Button& row = UI::DefaultControls::CreateButton(list.Content->GetGameObject(), "row", "Row");
            UI::RectTransform::Of(row.GetGameObject()).SetSizeDelta({0, 120});
        }
    });
    // Pressed once and ticked before timing starts; no release follows, so each later move belongs
    // to the same press.
    engine.GetInput().PushPointer({0, PointerPhase::Down, {540, 1200}});
    engine.Tick(1.0f / 60.0f);
    float y = 1200;
    for (auto _ : state) {
        // Climbs 3 a frame from 1200 to 2001, then jumps back to 1200, so the pointer has moved in
        // every timed frame.
        y = y > 2000 ? 1200 : y + 3;
        engine.GetInput().PushPointer({0, PointerPhase::Move, {540, y}});
        engine.Tick(1.0f / 60.0f);
    }
}
// Ten times the rows between the two runs shows how frame cost grows with list length.
BENCHMARK(InterfaceFrameWithLongList)->Arg(20)->Arg(200);

} // namespace
