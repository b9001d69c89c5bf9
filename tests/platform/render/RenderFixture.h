/*
 * Sets up a small engine with one camera and an off-screen canvas, so that a test can place
 * objects, draw a frame and read back its pixels. Objects are made inside engine.Build, Draw hands
 * the canvas to the renderer, and PixelAt finds the pixel of a world point through the same
 * camera. ExpectColor compares a single colour, while ShowsAFreshFrame holds a whole canvas
 * against a frame drawn from nothing.
 */
#pragma once

#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Platform::Testing {

// A 200 × 400 pixel screen with a camera at the origin showing 20 units high: 20 pixels per
// unit, world (0, 0) at canvas pixel (100, 200).
class RenderFixture : public ::testing::Test {
protected:
    static constexpr Color Background = Color::Hex(0x000000);

    // Members are initialised in the order of their declaration, so engine must stay above
    // renderer, which refers to a module of it.
    RenderFixture() : renderer(engine.AddModule<Renderer>(engine)), canvas(CairoCanvas::CreateOffscreen(200, 400)) {
        engine.GetScreen().width = 200;
        engine.GetScreen().height = 400;
        engine.Build([&] {
            camera = &engine.CreateObject("Camera").AddComponent<Camera>();
            camera->SetOrthographicSize(10);
            camera->SetBackgroundColor(Background);
        });
    }

    static Art SolidArt(const std::string& id, Color color) {
        // The colour is captured by value because the drawing function runs after this call has
        // returned.
        return {id, [color](Canvas& c, float w, float h) {
                    c.SetFillColor(color);
                    c.FillRect(0, 0, w, h);
                }};
    }

    SpriteRenderer& AddSquare(const std::string& name, Vector3 position, Color color, float size = 1.0f) {
        SpriteRenderer* renderer_ = nullptr;
        engine.Build([&] {
            GameObject& object = engine.CreateObject(name);
            object.SetLocalPosition(position);
            renderer_ = &object.AddComponent<SpriteRenderer>();
            renderer_->SetSprite(Sprite::FromArt(SolidArt(name, color), {size, size}));
        });
        // Build has to run its function before it returns, or the pointer would still be null
        // here.
        return *renderer_;
    }

    void Draw() { renderer.DrawFrame(*canvas); }
    // The pixel of the world point.
    Color PixelAt(Vector2 world) {
        // World (2, 3) gives (100 + 2 × 20, 200 - 3 × 20) = (140, 140); the casts then drop any
        // fraction.
        const Vector2 p = camera->WorldToCanvas(canvas->Width(), canvas->Height()).Apply(world);
        return canvas->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Engine engine;
    Renderer& renderer;
    std::unique_ptr<CairoCanvas> canvas;
    Camera* camera = nullptr;
};

inline void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Whether canvas shows what renderer draws when it records a frame afresh and draws it whole,
// each channel within tolerance (of 1).
inline bool ShowsAFreshFrame(Renderer& renderer, CairoCanvas& canvas, float tolerance = 0.0f) {
    const auto fresh = CairoCanvas::CreateOffscreen(canvas.Width(), canvas.Height());
    const bool partial = renderer.PartialRedraw();
    renderer.SetPartialRedraw(false);
    renderer.DrawFrame(*fresh);
    // Put back before the comparison, so that the early return cannot leave partial redraw
    // switched off. The renderer has now drawn one more frame, on another canvas, so callers look
    // at FrameDamage before they call this.
    renderer.SetPartialRedraw(partial);
    const auto near = [tolerance](float x, float y) { return std::abs(x - y) <= tolerance; };
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color shown = canvas.ReadPixel(x, y), expected = fresh->ReadPixel(x, y);
            if (!near(shown.r, expected.r) || !near(shown.g, expected.g) || !near(shown.b, expected.b) ||
                !near(shown.a, expected.a)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Platform::Testing
