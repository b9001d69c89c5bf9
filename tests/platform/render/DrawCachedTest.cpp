#include "platform/render/RenderFixture.h"

namespace Platform {
namespace {

// A pass that draws a square through DrawCached, at an offset, counting the draws it ran.
class CachedSquare final : public DrawPass {
public:
    long version = 0;
    float offset = 0;
    Color color = Color::Hex(0xFF0000);
    int ran = 0;

    int Order() const override { return InterfaceDrawOrder; }
    void Draw(Canvas& canvas) override {
        canvas.Translate(offset, 0);
        canvas.DrawCached(this, version, [this](Canvas& c) {
            ++ran;
            c.SetFillColor(color);
            c.FillRect(10, 10, 40, 40);
        });
    }
};

class DrawCachedTest : public Testing::RenderFixture {
protected:
    DrawCachedTest() { renderer.AddPass(square); }
    ~DrawCachedTest() override { renderer.RemovePass(square); }
    CachedSquare square;
};

// Kept from the last frame while key, version and the state it starts from stay; drawn again
// when the version or the state changes, and on a frame drawn whole.
TEST_F(DrawCachedTest, KeepsTheLastFramesDrawingOnlyWhileVersionAndStateStay) {
    Draw();
    Draw();
    EXPECT_EQ(square.ran, 1);
    EXPECT_TRUE(renderer.FrameDamage().empty());

    square.color = Color::Hex(0x00FF00);
    ++square.version;
    Draw();
    EXPECT_EQ(square.ran, 2);
    Testing::ExpectColor(canvas->ReadPixel(30, 30), Color::Hex(0x00FF00));

    square.offset = 100;
    Draw();
    EXPECT_EQ(square.ran, 3);
    Testing::ExpectColor(canvas->ReadPixel(130, 30), Color::Hex(0x00FF00));
    Testing::ExpectColor(canvas->ReadPixel(30, 30), Background);

    renderer.DamageAll();
    Draw();
    EXPECT_EQ(square.ran, 4);
}

} // namespace
} // namespace Platform
