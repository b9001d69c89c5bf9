// Which pixels two frames' drawings differ in.
#include "platform/render/DisplayListDiff.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/render/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace Platform;

namespace {

// What differs in the frame after.
struct Change {
    float moveSquare = 0;      // the middle square of the second pass moves right
    bool insertSquare = false; // a square is drawn first in the second pass
    bool withText = true;      // the third pass draws its text
    bool otherImage = false;   // the image is another one of the same size, at the same place
    uint32_t firstColour = 0xFF0000;
    float turnLate = 0; // the last line of the first pass's path ends moved right this far
};

struct Frames {
    std::unique_ptr<CairoCanvas> canvas = CairoCanvas::CreateOffscreen(400, 300);
    std::unique_ptr<Image> image = canvas->CreateImage(4, 4, [](Canvas&) {});
    std::unique_ptr<Image> other = canvas->CreateImage(4, 4, [](Canvas&) {});
    const int passes[3] = {};
    RecordingCanvas recorder;

    void Record(DisplayList& list, const Change& change) {
        recorder.Begin(*canvas, list);
        recorder.BeginGroup(&passes[0]);
        recorder.SetFillColor(Color::Hex(change.firstColour));
        recorder.FillRect(10, 10, 20, 20);
        recorder.DrawImage(change.otherImage ? *other : *image, 10, 200, 40, 40);
        // The same commands either way, and the same bounds; only the transform of the last
        // one differs.
        recorder.BeginPath();
        recorder.MoveTo(20, 100);
        recorder.LineTo(60, 100);
        recorder.Translate(change.turnLate, 0);
        recorder.LineTo(60, 140);
        recorder.Translate(-change.turnLate, 0);
        recorder.Stroke();
        recorder.BeginGroup(&passes[1]);
        recorder.SetFillColor(Color::Hex(0x00FF00));
        if (change.insertSquare) {
            recorder.FillRect(300, 250, 10, 10);
        }
        for (float y : {10.0f, 100.0f, 190.0f}) {
            recorder.FillRect(200 + (y == 100.0f ? change.moveSquare : 0), y, 30, 30);
        }
        if (change.withText) {
            recorder.BeginGroup(&passes[2]);
            recorder.SetFont(20);
            recorder.FillText("12.5°", 300, 50);
        }
    }
};

struct DiffCase {
    std::string name;
    Change change;
    PixelRect damaged;   // must be drawn again
    PixelRect untouched; // must not
};

class FrameDiff : public ::testing::TestWithParam<DiffCase> {};

TEST_P(FrameDiff, DamagesWhatChangedAndNothingElse) {
    Frames frames;
    DisplayList before, after;
    frames.Record(before, {});
    frames.Record(after, GetParam().change);
    DamageRegion damage;
    AddChanges(before, after, damage);
    const std::vector<PixelRect>& rects = damage.Rects();
    if (GetParam().damaged.Empty()) {
        EXPECT_TRUE(rects.empty());
        return;
    }
    for (const PixelRect& r : rects) {
        EXPECT_FALSE(r.Meets(GetParam().untouched)) << "damage reaches what did not change";
    }
    const PixelRect& changed = GetParam().damaged;
    for (int y = changed.y; y < changed.Bottom(); ++y) {
        for (int x = changed.x; x < changed.Right(); ++x) {
            ASSERT_TRUE(std::any_of(rects.begin(), rects.end(),
                                    [&](const PixelRect& r) {
                                        return r.Contains({x, y, 1, 1});
                                    }))
                << "pixel " << x << "," << y << " changed but is not drawn again";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDiff,
    ::testing::Values(DiffCase{"NothingChanged", {}, {}, {0, 0, 400, 300}},
                      DiffCase{"SquareMoved", {.moveSquare = 12}, {200, 100, 42, 30}, {200, 10, 30, 30}},
                      DiffCase{"SquareDrawnFirst", {.insertSquare = true}, {300, 250, 10, 10}, {200, 10, 30, 120}},
                      DiffCase{"SquareDrawnFirstAndOneMoved",
                               {.moveSquare = 12, .insertSquare = true},
                               {200, 100, 42, 30},
                               {200, 10, 30, 30}},
                      DiffCase{"TextGone", {.withText = false}, {300, 40, 40, 12}, {0, 0, 250, 300}},
                      DiffCase{"OtherImageSameSize", {.otherImage = true}, {10, 200, 40, 40}, {150, 0, 250, 300}},
                      DiffCase{"ColourChanged", {.firstColour = 0xFF0001}, {10, 10, 20, 20}, {150, 0, 250, 300}},
                      DiffCase{
                          "PathTransformChangedPartWay", {.turnLate = -40}, {20, 100, 41, 41}, {150, 0, 250, 300}}),
    [](const ::testing::TestParamInfo<DiffCase>& param) { return param.param.name; });

TEST(DamageRegion, MergesWhatAUnionBarelyGrowsAndKeepsTheRestApart) {
    DamageRegion damage;
    damage.Add({100, 100, 50, 50});
    damage.Add({104, 103, 50, 50}); // the same object a little further on
    damage.Add({500, 500, 10, 10});
    damage.Add({0, 300, 400, 40}); // overlaps neither enough
    damage.Add({380, 100, 40, 400});
    ASSERT_EQ(damage.Rects().size(), 4u);
    EXPECT_EQ(damage.Rects()[0], (PixelRect{100, 100, 54, 53}));
    EXPECT_EQ(damage.Rects()[1], (PixelRect{500, 500, 10, 10}));
}

// Far apart, no two are worth merging; past the cap the cheapest pairs merge, and every pixel
// added is still drawn again.
TEST(DamageRegion, KeepsAtMostItsCapAndStillHoldsEveryPixel) {
    DamageRegion damage;
    std::vector<PixelRect> added;
    for (int i = 0; i < 3 * DamageRegion::MaxRects; ++i) {
        added.push_back({(i % 6) * 1000, (i / 6) * 1000 + (i % 2) * 30, 5 + i, 5});
        damage.Add(added.back());
    }
    EXPECT_EQ(damage.Rects().size(), static_cast<size_t>(DamageRegion::MaxRects));
    for (const PixelRect& rect : added) {
        EXPECT_TRUE(std::any_of(damage.Rects().begin(), damage.Rects().end(),
                                [&](const PixelRect& r) { return r.Contains(rect); }))
            << rect.x << "," << rect.y;
    }
}

} // namespace
