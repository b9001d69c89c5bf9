#include "platform/render/RenderFixture.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

using Testing::RenderFixture;

constexpr Color Green = Color::Hex(0x00FF00); // a colour the picture never has

// An opaque picture that differs everywhere, cell by cell of 7 pixels, so that any offset
// between two draws of it shows. Records the size of each raster made of it.
Art Cells(std::vector<std::pair<int, int>>& rasters) {
    return {
        "cells",
        [&rasters](Canvas& c, float w, float h) {
            rasters.emplace_back(c.Width(), c.Height());
            for (int j = 0; j * 7 < static_cast<int>(h); ++j) {
                for (int i = 0; i * 7 < static_cast<int>(w); ++i) {
                    c.SetFillColor(Color{static_cast<float>(i % 16) / 16, static_cast<float>(j % 16) / 16, 0.5f, 1});
                    c.FillRect(static_cast<float>(i * 7), static_cast<float>(j * 7), 7, 7);
                }
            }
        },
        ImageOpacity::Opaque};
}

std::vector<Color> Pixels(CairoCanvas& canvas) {
    std::vector<Color> pixels;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            pixels.push_back(canvas.ReadPixel(x, y));
        }
    }
    return pixels;
}

class RasterExtentTest : public RenderFixture {};

// A background a unit larger than the view on every side, as the level's board is: only the
// screen's part of it is rasterised, and that part draws the same pixels as the whole would, at
// every shape of screen and after each change of it.
TEST_F(RasterExtentTest, OnlyTheVisiblePartIsRasterisedAndItCoversTheScreen) {
    std::vector<std::pair<int, int>> rasters;
    SpriteRenderer& background = AddSquare("background", {0.013f, -0.021f, 0}, Color{1, 1, 1, 1});
    background.SetSprite(Sprite::FromArt(Cells(rasters), {1, 1}));
    camera->SetBackgroundColor(Green);
    const std::pair<int, int> screens[] = {{200, 400}, {400, 200}, {300, 300}, {120, 500}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        engine.GetScreen().width = width;
        engine.GetScreen().height = height;
        canvas = CairoCanvas::CreateOffscreen(width, height);
        background.SetSize({2 * 10 * camera->Aspect() + 2, 2 * 10 + 2});

        background.SetRasterExtent(RasterExtent::Visible);
        rasters.clear();
        Draw();
        ASSERT_EQ(rasters.size(), 1u);
        EXPECT_EQ(rasters[0], std::make_pair(width, height));
        const std::vector<Color> visible = Pixels(*canvas);

        background.SetRasterExtent(RasterExtent::Whole);
        Draw();
        const std::vector<Color> whole = Pixels(*canvas);
        EXPECT_TRUE(visible == whole) << "the part differs from the whole picture";
        EXPECT_TRUE(std::none_of(visible.begin(), visible.end(), [](const Color& p) { return p == Green; }))
            << "the background shows through";
    }
}

} // namespace
} // namespace Platform
