#include "LevelApp.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Platform;

namespace {

constexpr Color Magenta = Color::Hex(0xFF00FF); // nothing the level draws has it

// The board is rasterised only where the screen shows it: at every shape of screen, and after
// each change of shape, it still reaches every pixel of the screen (the frame is cleared to a
// colour that would show through anywhere it did not).
TEST(BoardCoverTest, TheBoardCoversTheScreenAtEveryShapeAndAfterEachChange) {
    LevelApp app;
    app.SetScreen(360, 640);
    app.Measure();
    app.Start(0.5);
    Renderer& renderer = *app.engine.GetModule<Renderer>();
    const std::pair<int, int> screens[] = {{360, 640}, {640, 360}, {500, 500}, {1080, 2400}, {2400, 1080}, {321, 479}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        app.SetScreen(width, height);
        app.Run(0.1); // the vials and the board follow the new shape
        Camera::Main(app.engine)->SetBackgroundColor(Magenta);
        const auto canvas = CairoCanvas::CreateOffscreen(width, height);
        renderer.DrawFrame(*canvas);
        int uncovered = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uncovered += canvas->ReadPixel(x, y) == Magenta ? 1 : 0;
            }
        }
        EXPECT_EQ(uncovered, 0);
    }
}

} // namespace
