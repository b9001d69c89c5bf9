#include "platform/render/TextRenderer.h"
#include "platform/render/RenderFixture.h"

namespace Platform {
namespace {

class TextRendererTest : public Testing::RenderFixture {
protected:
    TextRenderer& AddLabel(std::string text, Vector3 position) {
        TextRenderer* label = nullptr;
        engine.Build([&] {
            GameObject& object = engine.CreateObject("label");
            object.SetLocalPosition(position);
            label = &object.AddComponent<TextRenderer>();
            label->SetText(std::move(text));
            label->SetFontSize(2.0f); // 40 pixels
            label->SetColor(Color::Hex(0xFFFFFF));
        });
        return *label;
    }

    // The canvas box (x0, y0)-(x1, y1) of every pixel that is not background, or an empty box.
    Rect InkBox() {
        int x0 = canvas->Width(), y0 = canvas->Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < canvas->Height(); ++y) {
            for (int x = 0; x < canvas->Width(); ++x) {
                if (canvas->ReadPixel(x, y).r > 0.5f) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
        }
        return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }
};

TEST_F(TextRendererTest, CentredTextSitsOnItsObjectAtItsWorldSize) {
    AddLabel("HH", {0, 5, 0}); // canvas (100, 100)
    Draw();
    const Rect ink = InkBox();
    ASSERT_GT(ink.width, 0);
    EXPECT_NEAR(ink.Center().x, 100.0f, 3.0f);
    EXPECT_NEAR(ink.Center().y, 100.0f, 4.0f);
    // Capital height of a 40 pixel font: about 28 pixels.
    EXPECT_GT(ink.height, 22.0f);
    EXPECT_LT(ink.height, 34.0f);
}

TEST_F(TextRendererTest, AlignmentPutsTheOriginAtTheStartOrTheEnd) {
    TextRenderer& label = AddLabel("HH", {0, 0, 0});
    label.SetAlignment(TextAlign::Left);
    Draw();
    EXPECT_NEAR(InkBox().XMin(), 100.0f, 4.0f);
    label.SetAlignment(TextAlign::Right);
    Draw();
    EXPECT_NEAR(InkBox().XMax(), 100.0f, 4.0f);
}

TEST_F(TextRendererTest, LinesStackDownwardsAroundTheMiddle) {
    TextRenderer& label = AddLabel("H", {0, 0, 0});
    Draw();
    const Rect one = InkBox();
    label.SetText("H\nH\nH");
    Draw();
    const Rect three = InkBox();
    EXPECT_NEAR(three.Center().y, one.Center().y, 3.0f);
    EXPECT_NEAR(three.height, one.height + 2 * 48.0f, 4.0f); // two more lines of 1.2 × 40 pixels
}

TEST_F(TextRendererTest, TurnsWithItsObject) {
    TextRenderer& label = AddLabel("HHHH", {0, 0, 0});
    Draw();
    const Rect flat = InkBox();
    label.GetGameObject().SetLocalEulerAngles({0, 0, 90});
    Draw();
    const Rect upright = InkBox();
    EXPECT_NEAR(upright.width, flat.height, 3.0f);
    EXPECT_NEAR(upright.height, flat.width, 3.0f);
}

// Measured between frames through the renderer's measuring canvas: the width and bounds match
// the ink drawn, and a text wider than MaxWidth is drawn smaller, to that width.
TEST_F(TextRendererTest, MeasuresItsTextAndShrinksItToItsMaxWidth) {
    TextRenderer& label = AddLabel("HHHH", {0, 0, 0});
    EXPECT_EQ(label.Width(), 0.0f) << "nothing to measure with yet";
    renderer.SetMeasuringCanvas(canvas.get());
    const float width = label.Width();
    Draw();
    EXPECT_NEAR(width * 20, InkBox().width, 10.0f); // 20 pixels per unit; the advance has side bearings
    const Rect bounds = label.Bounds();
    EXPECT_NEAR(bounds.Center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.width, width, 1e-4f);
    EXPECT_NEAR(bounds.height, 2.0f, 1e-4f); // one line of the font size

    label.SetMaxWidth(width / 2);
    EXPECT_NEAR(label.Width(), width / 2, 1e-4f);
    Draw();
    EXPECT_NEAR(InkBox().width, width / 2 * 20, 6.0f);
    EXPECT_NEAR(label.Bounds().height, 1.0f, 1e-4f);
    renderer.SetMeasuringCanvas(nullptr);
}

} // namespace
} // namespace Platform
