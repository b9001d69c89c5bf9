#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UiTest {

// A canvas that draws nothing and writes down what it was asked: one line per call that
// matters to the tests. Text is 0.5 of the font size wide per character.
class RecordingCanvas final : public Platform::Canvas {
public:
    RecordingCanvas(int w = 1080, int h = 1920) : width(w), height(h) {}

    std::vector<std::string> calls;
    float alpha = 1.0f;
    float fontSize = 10.0f;
    float transform[6] = {1, 0, 0, 1, 0, 0};

    int Width() const override { return width; }
    int Height() const override { return height; }
    void Save() override { stack.push_back({alpha, fontSize}); }
    void Restore() override {
        alpha = stack.back().alpha;
        fontSize = stack.back().fontSize;
        stack.pop_back();
    }
    void Translate(float, float) override {}
    void Rotate(float) override {}
    void Scale(float, float) override {}
    void Transform(float, float, float, float, float, float) override {}
    void SetTransform(float a, float b, float c, float d, float e, float f) override {
        const float values[6] = {a, b, c, d, e, f};
        std::copy(values, values + 6, transform);
    }
    void SetGlobalAlpha(float value) override { alpha = value; }
    float GlobalAlpha() const override { return alpha; }
    void BeginPath() override {}
    void MoveTo(float, float) override {}
    void LineTo(float, float) override {}
    void BezierCurveTo(float, float, float, float, float, float) override {}
    void QuadraticCurveTo(float, float, float, float) override {}
    void Arc(float, float, float, float, float, bool) override {}
    void Ellipse(float, float, float, float) override {}
    void Rect(float x, float y, float w, float h) override { Note("Rect", x, y, w, h); }
    void RoundRect(float x, float y, float w, float h, float) override { Note("RoundRect", x, y, w, h); }
    void ClosePath() override {}
    void SetFillColor(const Platform::Color&) override {}
    void SetFillGradient(const Platform::Gradient&) override {}
    void SetStrokeColor(const Platform::Color&) override {}
    void SetStrokeGradient(const Platform::Gradient&) override {}
    void SetLineWidth(float) override {}
    void Fill() override { calls.push_back("Fill alpha=" + Number(alpha)); }
    void Stroke() override { calls.push_back("Stroke"); }
    void Clip() override { calls.push_back("Clip"); }
    void Clear(const Platform::Color&) override {}
    void ClearRect(const Platform::PixelRect&, const Platform::Color&) override {}
    void DrawImage(const Platform::Image&, float x, float y, float w, float h) override {
        Note("DrawImage", x, y, w, h);
    }
    void DrawImageRegion(const Platform::Image&, float, float, float, float, float, float, float, float) override {}
    void SetFont(float size, Platform::FontWeight) override { fontSize = size; }
    void SetTextAlign(Platform::TextAlign) override {}
    void SetTextBaseline(Platform::TextBaseline) override {}
    void FillText(std::string_view text, float x, float y) override {
        calls.push_back("FillText " + std::string(text) + " at " + Number(x) + "," + Number(y));
    }
    float MeasureText(std::string_view text) override;
    std::unique_ptr<Platform::Image>
    CreateImage(int, int, const std::function<void(Canvas&)>&,
                Platform::ImageOpacity = Platform::ImageOpacity::Transparent) override {
        return nullptr;
    }

    // The calls whose text starts with prefix.
    std::vector<std::string> Only(const std::string& prefix) const;
    // Where the current transform puts a drawing point.
    Platform::Vector2 Map(float x, float y) const {
        return {transform[0] * x + transform[2] * y + transform[4], transform[1] * x + transform[3] * y + transform[5]};
    }

private:
    struct State {
        float alpha;
        float fontSize;
    };
    static std::string Number(float v);
    void Note(const char* what, float x, float y, float w, float h);

    int width;
    int height;
    std::vector<State> stack;
};

// A slider of type T under parent, catching the pointer over its rectangle of size, with a
// square handle of handleSize that moves over the whole rectangle. Call inside Engine::Build.
template <typename T>
T& BareSlider(Platform::GameObject& parent, Platform::Vector2 size, float handleSize) {
    Platform::GameObject& object = parent.AddChild("slider");
    Platform::UI::RectTransform::Of(object).SetSizeDelta(size);
    object.AddComponent<Platform::UI::Image>();
    T& slider = object.AddComponent<T>();
    Platform::GameObject& area = object.AddChild("area");
    Platform::UI::RectTransform::Of(area).Stretch();
    Platform::UI::RectTransform& handle = Platform::UI::RectTransform::Of(area.AddChild("handle"));
    handle.SetSizeDelta({handleSize, handleSize});
    slider.HandleRect = &handle;
    return slider;
}

// An engine with an event system and one canvas of 1080 × 1920 reference pixels on a screen of
// the same size, and a finger that acts one frame at a time.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();

    static constexpr float kFrame = 1.0f / 60.0f;

    void Frame(int count = 1);
    void Press(Platform::Vector2 screen, int pointer = 0);
    void Move(Platform::Vector2 screen, int pointer = 0);
    void Release(Platform::Vector2 screen, int pointer = 0);
    void Tap(Platform::Vector2 screen);
    // Moves from a press at from to to in steps frames, then releases there.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int steps = 10);
    static Platform::Vector2 Center(const Platform::UI::RectTransform& rect) { return rect.ScreenRect().Center(); }
    static Platform::Vector2 Center(const Platform::Component& c) {
        return Center(Platform::UI::RectTransform::Of(c.GetGameObject()));
    }

    Platform::Engine engine;
    Platform::UI::EventSystem* events = nullptr;
    Platform::UI::InterfaceCanvas* canvas = nullptr;
    Platform::GameObject* root = nullptr;
};

} // namespace UiTest
