#include "platform/render/RenderFixture.h"

#include <vector>

namespace Platform {
namespace {

// Records into a shared journal; may remove a pass from the renderer while it draws.
class RecordingPass : public DrawPass {
public:
    RecordingPass(std::string name_, int order_, std::vector<std::string>& journal_)
        : name(std::move(name_)), order(order_), journal(journal_) {}
    int Order() const override { return order; }
    void Draw(Canvas& canvas) override {
        journal.push_back(name);
        canvas.Translate(1000, 1000); // must not leak into the next pass
        if (onDraw) {
            onDraw();
        }
    }

    std::string name;
    int order;
    std::vector<std::string>& journal;
    std::function<void()> onDraw;
};

class RendererTest : public Testing::RenderFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(RendererTest, PassesDrawInAscendingOrderTiesInAddingOrder) {
    RecordingPass ui("ui", InterfaceDrawOrder, journal);
    RecordingPass overlay("overlay", InterfaceDrawOrder + 10, journal);
    RecordingPass under("under", WorldDrawOrder - 1, journal);
    RecordingPass ui2("ui2", InterfaceDrawOrder, journal);
    for (RecordingPass* p : {&overlay, &ui, &under, &ui2, &ui}) {
        renderer.AddPass(*p);
    }
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"under", "ui", "ui2", "overlay"}));

    journal.clear();
    overlay.order = WorldDrawOrder - 5; // orders are read every frame
    renderer.RemovePass(ui);
    renderer.RemovePass(ui);
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay", "under", "ui2"}));
    EXPECT_FALSE(renderer.HasPass(ui));
    EXPECT_TRUE(renderer.HasPass(renderer.World()));
}

TEST_F(RendererTest, APassRemovedDuringTheFrameIsNotDrawn) {
    RecordingPass first("first", 1, journal);
    RecordingPass second("second", 2, journal);
    first.onDraw = [&] { renderer.RemovePass(second); };
    renderer.AddPass(first);
    renderer.AddPass(second);
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(RendererTest, EachPassStartsFromACleanCanvasState) {
    RecordingPass shifting("shifting", WorldDrawOrder - 1, journal);
    renderer.AddPass(shifting);
    AddSquare("red", {0, 0, 0}, Color::Hex(0xFF0000), 2);
    Draw();
    Testing::ExpectColor(PixelAt({0, 0}), Color::Hex(0xFF0000));
}

TEST_F(RendererTest, DrawsOnlyWhileABackendCanvasIsSet) {
    camera->SetBackgroundColor(Color::Hex(0x336699));
    engine.Tick(0.02f);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    renderer.SetCanvas(canvas.get());
    engine.Tick(0.02f);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    Testing::ExpectColor(canvas->ReadPixel(5, 5), Color::Hex(0x336699));
}

} // namespace
} // namespace Platform
