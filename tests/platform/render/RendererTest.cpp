/*
 * Checks how the renderer runs its passes and how much of a frame it draws again. Small passes
 * stand in for real ones: they write their names into a journal, draw the same square each time or
 * measure a text, and the tests add and remove them between or during frames. A forwarding canvas
 * passes drawing on to the fixture's Cairo canvas, while it decides what to answer about keeping
 * pixels and counts text measurements. The results are read from the journal, from FrameDamage,
 * from that count and from pixels.
 */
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
        // The name is recorded before onDraw runs, so the journal shows this pass even when onDraw
        // changes the renderer's list of passes.
        journal.push_back(name);
        canvas.Translate(1000, 1000); // must not leak into the next pass
        if (onDraw) {
            onDraw();
        }
    }

    std::string name;
    int order;
    // Refers to the fixture's vector, which the passes of a test share, so the sequence of names
    // in it is the order of drawing.
    std::vector<std::string>& journal;
    // May stay empty: calling an empty std::function throws, hence the check in Draw.
    std::function<void()> onDraw;
};

// A canvas that draws through a Cairo canvas, counting the texts it measures; a forgetful one
// loses its pixels between frames, as a window without a kept frame does.
class ForwardingCanvas final : public Canvas {
public:
    enum class Pixels { Kept, Forgotten };
    ForwardingCanvas(Canvas& drawn_, Pixels pixels_) : drawn(drawn_), pixels(pixels_) {}
    // Answered from the constructor's choice and not by the wrapped canvas, so one Cairo canvas
    // can play both kinds of target.
    bool KeepsPixels() const override { return pixels == Pixels::Kept; }
    int measured = 0;

    int Width() const override { return drawn.Width(); }
    int Height() const override { return drawn.Height(); }
    void Save() override { drawn.Save(); }
    void Restore() override { drawn.Restore(); }
    void Translate(float x, float y) override { drawn.Translate(x, y); }
    void Rotate(float radians) override { drawn.Rotate(radians); }
    void Scale(float sx, float sy) override { drawn.Scale(sx, sy); }
    void Transform(float a, float b, float c, float d, float e, float f) override { drawn.Transform(a, b, c, d, e, f); }
    void SetTransform(float a, float b, float c, float d, float e, float f) override {
        drawn.SetTransform(a, b, c, d, e, f);
    }
    void SetGlobalAlpha(float alpha) override { drawn.SetGlobalAlpha(alpha); }
    float GlobalAlpha() const override { return drawn.GlobalAlpha(); }
    void BeginPath() override { drawn.BeginPath(); }
    void MoveTo(float x, float y) override { drawn.MoveTo(x, y); }
    void LineTo(float x, float y) override { drawn.LineTo(x, y); }
    void BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) override {
        drawn.BezierCurveTo(c1x, c1y, c2x, c2y, x, y);
    }
    void QuadraticCurveTo(float cx, float cy, float x, float y) override { drawn.QuadraticCurveTo(cx, cy, x, y); }
    void Arc(float x, float y, float radius, float start, float end, bool counterClockwise) override {
        drawn.Arc(x, y, radius, start, end, counterClockwise);
    }
    void Ellipse(float x, float y, float rx, float ry) override { drawn.Ellipse(x, y, rx, ry); }
    void Rect(float x, float y, float w, float h) override { drawn.Rect(x, y, w, h); }
    void RoundRect(float x, float y, float w, float h, float r) override { drawn.RoundRect(x, y, w, h, r); }
    void ClosePath() override { drawn.ClosePath(); }
    void SetFillColor(const Color& color) override { drawn.SetFillColor(color); }
    void SetFillGradient(const Gradient& gradient) override { drawn.SetFillGradient(gradient); }
    void SetStrokeColor(const Color& color) override { drawn.SetStrokeColor(color); }
    void SetStrokeGradient(const Gradient& gradient) override { drawn.SetStrokeGradient(gradient); }
    void SetLineWidth(float width) override { drawn.SetLineWidth(width); }
    void Fill() override { drawn.Fill(); }
    void Stroke() override { drawn.Stroke(); }
    void Clip() override { drawn.Clip(); }
    void Clear(const Color& color) override { drawn.Clear(color); }
    void ClearRect(const PixelRect& area, const Color& color) override { drawn.ClearRect(area, color); }
    void DrawImage(const Image& image, float x, float y, float w, float h) override {
        drawn.DrawImage(image, x, y, w, h);
    }
    void DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                         float h) override {
        drawn.DrawImageRegion(image, sx, sy, sw, sh, x, y, w, h);
    }
    void SetFont(float size, FontWeight weight) override { drawn.SetFont(size, weight); }
    void SetTextAlign(TextAlign align) override { drawn.SetTextAlign(align); }
    void SetTextBaseline(TextBaseline baseline) override { drawn.SetTextBaseline(baseline); }
    void FillText(std::string_view text, float x, float y) override { drawn.FillText(text, x, y); }
    float MeasureText(std::string_view text) override {
        // Counts just the calls that get as far as this canvas; a width remembered further up
        // leaves the number as it was.
        ++measured;
        return drawn.MeasureText(text);
    }
    std::unique_ptr<Image> CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                       ImageOpacity opacity) override {
        // The wrapped canvas makes the image and hands draw a canvas of its own, so texts measured
        // inside draw do not add to measured.
        return drawn.CreateImage(w, h, draw, opacity);
    }

private:
    // Not owned: the wrapped canvas must outlive this one.
    Canvas& drawn;
    Pixels pixels;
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
    // Added out of order, with ui twice. The second adding must neither draw ui again nor move it
    // behind ui2, which shares its order.
    for (RecordingPass* p : {&overlay, &ui, &under, &ui2, &ui}) {
        renderer.AddPass(*p);
    }
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"under", "ui", "ui2", "overlay"}));

    journal.clear();
    // WorldDrawOrder - 5 comes before under's WorldDrawOrder - 1, so overlay goes from last place
    // to first without being added again.
    overlay.order = WorldDrawOrder - 5; // orders are read every frame
    renderer.RemovePass(ui);
    // Removing a pass that is no longer there must change nothing.
    renderer.RemovePass(ui);
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay", "under", "ui2"}));
    EXPECT_FALSE(renderer.HasPass(ui));
    EXPECT_TRUE(renderer.HasPass(renderer.World()));
}

TEST_F(RendererTest, APassRemovedDuringTheFrameIsNotDrawn) {
    RecordingPass first("first", 1, journal);
    RecordingPass second("second", 2, journal);
    // first has the lower order, so second is still waiting for its turn in this same frame when
    // it is removed. A renderer that walked a list fixed at the start of the frame would still
    // draw it.
    first.onDraw = [&] { renderer.RemovePass(second); };
    renderer.AddPass(first);
    renderer.AddPass(second);
    Draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(RendererTest, EachPassStartsFromACleanCanvasState) {
    // Draws just before the world and leaves its shift of (1000, 1000) behind. If that stayed in
    // force, the red square would land far outside the 200 × 400 canvas and its pixel would be
    // black.
    RecordingPass shifting("shifting", WorldDrawOrder - 1, journal);
    renderer.AddPass(shifting);
    AddSquare("red", {0, 0, 0}, Color::Hex(0xFF0000), 2);
    Draw();
    Testing::ExpectColor(PixelAt({0, 0}), Color::Hex(0xFF0000));
}

TEST_F(RendererTest, DrawsOnlyWhileABackendCanvasIsSet) {
    // A colour other than the fixture's black, so that the pixel read at the end shows that the
    // tick really drew.
    camera->SetBackgroundColor(Color::Hex(0x336699));
    engine.Tick(0.02f);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    renderer.SetCanvas(canvas.get());
    engine.Tick(0.02f);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    Testing::ExpectColor(canvas->ReadPixel(5, 5), Color::Hex(0x336699));
}

// A canvas that keeps its pixels has only what changed drawn again; one that forgets them has
// every frame drawn whole.
TEST_F(RendererTest, RedrawsInPartOnlyACanvasThatKeepsItsPixels) {
    SpriteRenderer& square = AddSquare("red", {0, 0, 0}, Color::Hex(0xFF0000));
    ForwardingCanvas forgetful(*canvas, ForwardingCanvas::Pixels::Forgotten);
    // Both targets end in the same Cairo canvas and differ in their answer to KeepsPixels. The
    // casts give the list one element type, which the loop needs.
    for (Canvas* drawn : {static_cast<Canvas*>(canvas.get()), static_cast<Canvas*>(&forgetful)}) {
        renderer.DrawFrame(*drawn);
        // The square goes from 0 to 1 in the first round and from 1 to 2 in the second, so there
        // is a real change between the two frames each time.
        square.GetGameObject().SetLocalPosition({drawn == &forgetful ? 2.0f : 1.0f, 0, 0});
        renderer.DrawFrame(*drawn);
        // A whole redraw is reported as one rectangle of the full canvas size; a partial one must
        // be something else, yet not empty.
        const bool whole = renderer.FrameDamage() == std::vector<PixelRect>{{0, 0, 200, 400}};
        EXPECT_EQ(whole, drawn == &forgetful);
        EXPECT_FALSE(renderer.FrameDamage().empty());
    }
}

// A square that always draws as before.
class StillPass final : public DrawPass {
public:
    int Order() const override { return InterfaceDrawOrder; }
    void Draw(Canvas& canvas) override {
        canvas.SetFillColor(Color::Hex(0x00FF00));
        canvas.FillRect(10, 10, 20, 20);
    }
    // Claims to be unchanged from the very first frame, so asking the pass is not enough to notice
    // that it has come or gone.
    bool DrawsAsBefore(const Canvas& /*canvas*/) override { return true; }
};

// A frame that keeps every pass's drawing still draws a pass added or removed since.
TEST_F(RendererTest, APassAddedOrRemovedToAnUnchangedFrameIsDrawn) {
    StillPass pass;
    for (const bool added : {true, false}) {
        SCOPED_TRACE(added ? "added" : "removed");
        // The first draw brings this canvas up to date, which the second round needs because
        // ShowsAFreshFrame last drew on another one. The second draw then has nothing left to
        // change.
        Draw();
        Draw();
        ASSERT_TRUE(renderer.FrameDamage().empty());
        added ? renderer.AddPass(pass) : renderer.RemovePass(pass);
        Draw();
        EXPECT_FALSE(renderer.FrameDamage().empty());
        // The change must be drawn once and not linger: the following frame is again without
        // damage.
        Draw();
        EXPECT_TRUE(renderer.FrameDamage().empty());
        EXPECT_TRUE(Testing::ShowsAFreshFrame(renderer, *canvas));
    }
}

// Measures a text in the frames it is told to.
class MeasuringPass final : public DrawPass {
public:
    bool measure = true;
    int Order() const override { return InterfaceDrawOrder; }
    void Draw(Canvas& canvas) override {
        if (measure) {
            canvas.MeasureText("12.3°");
        }
    }
};

// A text measured in one frame is not measured on the canvas again a few frames later, even
// when the frames between measured nothing (they kept a pass's last drawing).
TEST_F(RendererTest, TextWidthsOutlastFramesThatMeasureNothing) {
    ForwardingCanvas target(*canvas, ForwardingCanvas::Pixels::Kept);
    MeasuringPass pass;
    renderer.AddPass(pass);
    // The three frames that measure nothing would empty a memory that keeps only the widths used
    // in the frame before, and the fifth frame would then measure again.
    for (const bool measure : {true, false, false, false, true}) {
        pass.measure = measure;
        renderer.DrawFrame(target);
    }
    // The pass and target are local to this test, while the renderer belongs to the fixture and
    // outlives them.
    renderer.RemovePass(pass);
    EXPECT_EQ(target.measured, 1);
}

} // namespace
} // namespace Platform
