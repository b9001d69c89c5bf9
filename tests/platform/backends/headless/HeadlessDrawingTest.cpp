/*
 * Draws a scene with one red square without a window and checks which frames are drawn, what they
 * redraw and what reaches the PNG files. The fixture builds the engine, renderer and backend but
 * leaves the renderer unattached, so that each test can choose the drawing mode. Frames then run
 * through RunFrames or Step, and a requested picture is written by the next of them. Files go to a
 * folder that is removed with the fixture.
 */
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include <unistd.h>

namespace Platform {
namespace {

class HeadlessDrawingTest : public ::testing::Test {
protected:
    HeadlessDrawingTest() : renderer(engine.AddModule<Renderer>(engine)), backend(engine, 10) {
        engine.GetScreen().width = 108;
        engine.GetScreen().height = 240;
        engine.Build([&] {
            auto& camera = engine.CreateObject("Camera").AddComponent<Camera>();
            // The size is half the visible height: 240 / (2 × 5 / 0.45) = 10.8, which makes the
            // 108 pixels of width 10 units.
            camera.SetOrthographicSize(5.0f / 0.45f); // 10.8 pixels per unit
            camera.SetBackgroundColor(Color::Hex(0x000000));
            GameObject& square = engine.CreateObject("Red square");
            square.SetLocalPosition({2, -3, 0});
            square.AddComponent<SpriteRenderer>().SetSprite(Sprite::FromArt({"red",
                                                                             [](Canvas& c, float w, float h) {
                                                                                 c.SetFillColor(Color::Hex(0xFF0000));
                                                                                 c.FillRect(0, 0, w, h);
                                                                             }},
                                                                            {2, 2}));
        });
        std::filesystem::create_directories(folder);
    }
    ~HeadlessDrawingTest() override { std::filesystem::remove_all(folder); }

    // The constructor adds the renderer to the engine and hands the engine to the backend, so
    // these three must stay in this order.
    Engine engine;
    Renderer& renderer;
    HeadlessBackend backend;
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("headless-drawing-" + std::to_string(::getpid()));
};

TEST_F(HeadlessDrawingTest, DrawsOnlyTheFramesThatAreAskedFor) {
    backend.AttachRenderer(renderer);
    backend.RunFrames(3);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    const std::string path = (folder / "frame.png").string();
    backend.RequestScreenshot(path);
    backend.RunFrames(3);
    // The first of the three frames serves the request, and the other two go undrawn again.
    EXPECT_EQ(renderer.FramesDrawn(), 1);

    // The PNG shows the red square where the camera puts world (2, -3): pixel (75.6, 152.4).
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 108);
    EXPECT_EQ(cairo_image_surface_get_height(png), 240);
    const auto pixel = [&](int x, int y) {
        // Rows are found by the stride, since Cairo may pad them beyond the width. The mask below
        // drops the alpha byte.
        const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(75, 152), 0xFF0000u);
    // The square is 21.6 pixels wide, so it spans x from 64.8 to 86.4 and y from 141.6 to 163.2.
    // This point and the next lie just inside two opposite corners; 62 and 89 lie just outside the
    // left and right edges.
    EXPECT_EQ(pixel(66, 143), 0xFF0000u);
    EXPECT_EQ(pixel(85, 162), 0xFF0000u);
    EXPECT_EQ(pixel(62, 152), 0x000000u);
    EXPECT_EQ(pixel(89, 152), 0x000000u);
    EXPECT_EQ(pixel(54, 120), 0x000000u);
    cairo_surface_destroy(png);
}

TEST_F(HeadlessDrawingTest, EveryFrameModeFollowsTheScreenSize) {
    backend.AttachRenderer(renderer, HeadlessBackend::DrawMode::EveryFrame);
    backend.RunFrames(2);
    EXPECT_EQ(renderer.FramesDrawn(), 2);
    engine.GetScreen().width = 54;
    engine.GetScreen().height = 120;
    // The new size is picked up by the next frame drawn, without attaching the renderer again.
    backend.Step();
    ASSERT_NE(backend.FrameCanvas(), nullptr);
    EXPECT_EQ(backend.FrameCanvas()->Width(), 54);
    EXPECT_EQ(backend.FrameCanvas()->Height(), 120);
}

TEST_F(HeadlessDrawingTest, FramesRedrawOnlyWhatChangedButAPictureIsDrawnWhole) {
    backend.AttachRenderer(renderer, HeadlessBackend::DrawMode::EveryFrame);
    backend.RunFrames(2);
    EXPECT_TRUE(renderer.FrameDamage().empty()) << "nothing moved";
    engine.Find("Red square")->SetLocalPosition({1, -3, 0});
    backend.Step();
    ASSERT_EQ(renderer.FrameDamage().size(), 1u);
    // A move of one unit is 10.8 pixels, so both places together cover about 32.4 × 21.6 = 700
    // pixels, well below the limit of 6480.
    EXPECT_LT(renderer.FrameDamage()[0].Area(), 108 * 240 / 4) << "around the square's old and new place";
    backend.RequestScreenshot((folder / "whole.png").string());
    backend.Step();
    // Nothing has moved since the last frame, so the full rectangle comes from the screenshot
    // request alone.
    EXPECT_EQ(renderer.FrameDamage(), (std::vector<PixelRect>{{0, 0, 108, 240}}));
}

TEST_F(HeadlessDrawingTest, FailuresAreReportedToTheCaller) {
    LogCapture log;
    backend.RequestScreenshot((folder / "early.png").string());
    EXPECT_TRUE(log.Contains("nothing is drawn without a renderer"));

    backend.AttachRenderer(renderer);
    std::vector<std::pair<std::string, bool>> results;
    backend.SetScreenshotHook([&](const std::string& path, bool written) { results.emplace_back(path, written); });
    const std::string good = (folder / "good.png").string();
    backend.RequestScreenshot(good);
    // The folder "missing" is never created, so writing fails. The hook still hears of it, in the
    // order of the requests.
    backend.RequestScreenshot((folder / "missing" / "bad.png").string());
    backend.Step();
    // Stops the test here if a result is absent, as the lines below index into the list.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].second);
    EXPECT_FALSE(results[1].second);
    EXPECT_TRUE(std::filesystem::exists(good));
    EXPECT_TRUE(log.Contains("Screenshot written to " + good));
}

} // namespace
} // namespace Platform
