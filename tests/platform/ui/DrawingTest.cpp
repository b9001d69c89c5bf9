/*
 * Draws the canvas into a recorder and compares the calls as text, which fixes order, place,
 * opacity and clipping without looking at pixels. Box builds the images and Draw returns the calls
 * of one pass. The picture test uses a real offscreen surface instead, because it has to count
 * pixels. The text tests rely on the recorder's simple measure, half the font size for each
 * character, so line breaks and positions can be worked out by hand.
 */
#include "UiTestSupport.h"

#include "platform/render/CheckerPixels.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TextBase.h"

using namespace Platform;
using namespace Platform::UI;
using UiTest::RecordingCanvas;
using UiTest::UiFixture;

namespace {

class DrawingTest : public UiFixture {
protected:
    // Takes the place as measured from the parent's top left corner, with y pointing down.
    UI::Image& Box(GameObject& parent, const char* name, Vector2 topLeft, Vector2 size) {
        UI::Image* image = nullptr;
        engine.Build([&] {
            GameObject& object = parent.AddChild(name);
            // The anchor is the parent's top left corner and y points up here, so the offset down
            // is negated: {10, 20} becomes (10, -20).
            RectTransform::Of(object).Place({0, 1}, size, {topLeft.x, -topLeft.y});
            image = &object.AddComponent<UI::Image>();
            // Rounded corners make a box record as RoundRect, so it can be told from the plain
            // Rect of a mask.
            image->CornerRadius = 8;
        });
        return *image;
    }
    std::vector<std::string> Draw() {
        // A new recorder for each call, so the result holds the calls of this pass alone.
        RecordingCanvas surface;
        canvas->Draw(surface);
        return surface.calls;
    }
};

} // namespace

TEST_F(DrawingTest, ObjectsAreDrawnInHierarchyOrderAtTheirPlaceFromTheTopLeft) {
    UI::Image& panel = Box(*root, "panel", {10, 20}, {400, 300});
    Box(panel.GetGameObject(), "inner", {5, 5}, {50, 50});
    Box(*root, "later", {500, 20}, {100, 100});
    // The inner box is at 10 + 5, 20 + 5, and comes straight after its parent, before the parent's
    // next sibling.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"RoundRect 10,20 400x300", "Fill alpha=1", "RoundRect 15,25 50x50",
                                                "Fill alpha=1", "RoundRect 500,20 100x100", "Fill alpha=1"}));
}

TEST_F(DrawingTest, GroupsAndFadesMultiplyTheOpacity) {
    UI::Image& panel = Box(*root, "panel", {0, 0}, {400, 300});
    UI::Image& inner = Box(panel.GetGameObject(), "inner", {5, 5}, {50, 50});
    CanvasGroup* group = nullptr;
    engine.Build([&] { group = &panel.GetGameObject().AddComponent<CanvasGroup>(); });
    group->Alpha = 0.5f;
    // A fade of no duration takes effect at once, so no frame is needed before drawing.
    inner.CrossFadeAlpha(0.5f, 0.0f);
    // The group's 0.5 applies to the panel and to its child, whose own fade brings it to 0.5 * 0.5
    // = 0.25.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"RoundRect 0,0 400x300", "Fill alpha=0.5", "RoundRect 5,5 50x50",
                                                "Fill alpha=0.25"}));
    group->Alpha = 0.0f;
    // At zero opacity the panel and its child are left out altogether, not drawn with alpha 0.
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, AMaskClipsItsChildrenAndSkipsThoseOutsideIt) {
    UI::Image& viewport = Box(*root, "viewport", {0, 0}, {400, 300});
    engine.Build([&] { viewport.GetGameObject().AddComponent<RectMask>(); });
    Box(viewport.GetGameObject(), "seen", {0, 250}, {100, 100});
    Box(viewport.GetGameObject(), "below", {0, 400}, {100, 100});
    // "seen" spans 250 to 350 and crosses the mask's lower edge at 300, so it is drawn in full
    // under the clip. "below" starts at 400 and leaves no call. The viewport's own image comes
    // before the clip.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"RoundRect 0,0 400x300", "Fill alpha=1", "Rect 0,0 400x300", "Clip",
                                                "RoundRect 0,250 100x100", "Fill alpha=1"}));
}

TEST_F(DrawingTest, TheCanvasScaleReachesTheDrawing) {
    engine.GetScreen().width = 540;
    engine.GetScreen().height = 960;
    Box(*root, "panel", {10, 20}, {200, 100});
    // Lets the canvas take up the new screen size before it is drawn.
    Frame();
    RecordingCanvas surface(540, 960);
    canvas->Draw(surface);
    // The recorded place has gone through the half scale, 10,20 to 5,10, while the size is still
    // in canvas units; the transform checked next carries the scale.
    EXPECT_EQ(surface.calls.front(), "RoundRect 5,10 200x100");
    EXPECT_FLOAT_EQ(surface.transform[0], 0.5f);
}

// At half the reference size, a picture of 21 × 15 pixels shown in a rectangle of 20.8 × 15.2 at
// (5.7, 10.3) is copied onto whole pixels; turned, it is filtered as before.
TEST_F(DrawingTest, APictureShownAtItsOwnSizeIsCopiedOntoWholePixels) {
    engine.GetScreen().width = 540;
    engine.GetScreen().height = 960;
    auto surface = CairoCanvas::CreateOffscreen(540, 960);
    const std::shared_ptr<Platform::Image> picture =
        surface->CreateImage(21, 15, [](Canvas& c) { Testing::Checker(c, 21, 15); });
    // Canvas units are twice the pixels here: 11.4 / 2 is 5.7, and 41.6 / 2 is 20.8.
    UI::Image& image = Box(*root, "picture", {11.4f, 20.6f}, {41.6f, 30.4f});
    // A raw pointer is handed over, so the shared pointer above has to live until the last draw.
    image.Sprite = picture.get();
    for (const float degrees : {0.0f, 30.0f}) {
        SCOPED_TRACE(degrees);
        image.GetGameObject().SetLocalEulerAngles({0, 0, degrees});
        Frame();
        // Without this the turned picture would be measured together with the upright one.
        surface->Clear({0, 0, 0, 1});
        canvas->Draw(*surface);
        const Testing::Coverage c = Testing::Measure(*surface);
        // A turned picture cannot fall onto whole pixels, so blended ones must appear; this shows
        // that the count of zero in the upright case means something.
        if (degrees != 0) {
            EXPECT_GT(c.blended, 0);
            continue;
        }
        EXPECT_EQ(c.blended, 0);
        // The picture's own 21 x 15 pixels, not the 20.8 x 15.2 of the rectangle.
        EXPECT_EQ(c.pixels, 21 * 15);
        // The rectangle's centre is the expected one, and moving onto whole pixels may shift it by
        // up to half a pixel.
        EXPECT_NEAR(c.centre.x, 5.7f + 10.4f, 0.5f);
        EXPECT_NEAR(c.centre.y, 10.3f + 7.6f, 0.5f);
    }
}

TEST_F(DrawingTest, ACrossFadeRunsInGameTimeAndTheLatestOneWins) {
    UI::Image& image = Box(*root, "cover", {0, 0}, {100, 100});
    image.CrossFadeAlpha(0.0f, 1.0f);
    // Thirty frames are half a second, so a fade from 1 to 0 over one second stands at 0.5.
    Frame(30);
    EXPECT_NEAR(image.DrawnAlpha(), 0.5f, 1e-4f);
    engine.GetTime().SetTimeScale(0.0f);
    Frame(30);
    EXPECT_NEAR(image.DrawnAlpha(), 0.5f, 1e-4f) << "game time stands still";
    engine.GetTime().SetTimeScale(1.0f);

    // Starts from the 0.5 reached so far, not from 1: half of the way to 1 is 0.75 after 15
    // frames.
    image.CrossFadeAlpha(1.0f, 0.5f);
    Frame(15);
    EXPECT_NEAR(image.DrawnAlpha(), 0.75f, 1e-4f);
    image.CrossFadeAlpha(0.2f, 0.0f);
    EXPECT_EQ(image.DrawnAlpha(), 0.2f);
    // The replaced fade had 15 frames left, so 30 are enough for it to show if it were still
    // running.
    Frame(30);
    EXPECT_EQ(image.DrawnAlpha(), 0.2f) << "the earlier fade was stopped";

    image.GetGameObject().SetActive(false);
    // With the object inactive the target value has to be set at once, in spite of the duration of
    // one second.
    image.CrossFadeAlpha(1.0f, 1.0f);
    EXPECT_EQ(image.DrawnAlpha(), 1.0f) << "an inactive image has no frames to fade in";
}

TEST_F(DrawingTest, TextWrapsAtSpacesAndAlignsEachLine) {
    Text* label = nullptr;
    engine.Build([&] {
        label = &DefaultControls::CreateText(*root, "label", "one two three\nfour");
        RectTransform::Of(label->GetGameObject()).Place({0, 1}, {200, 400});
    });
    label->FontSize = 40; // 20 pixels a character: 10 characters a line
    label->VerticalAlign = VerticalAlignment::Top;
    label->HorizontalAlign = HorizontalAlignment::Center;
    RecordingCanvas surface;
    canvas->Draw(surface);
    const auto texts = surface.Only("FillText");
    ASSERT_EQ(texts.size(), 3u);
    // The space at the break stays in the drawn text but does not count for centring: seven
    // characters are 140 pixels wide, and (200 - 140) / 2 is 30. Counting the space would give 20.
    EXPECT_TRUE(texts[0].starts_with("FillText one two  at 30,")) << texts[0];
    EXPECT_TRUE(texts[1].starts_with("FillText three at 50,")) << texts[1];
    EXPECT_TRUE(texts[2].starts_with("FillText four at 60,")) << texts[2];
}

TEST_F(DrawingTest, AWordWiderThanTheBoxIsSplitBetweenCharactersWhenAsked) {
    struct Case {
        const char* text;
        bool breakWords;
        std::vector<std::string> lines;
    };
    // Twelve characters of two bytes each in UTF-8, so the break after ten characters falls at
    // byte 20.
    const std::string accents = "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    // A long word starts on a line of its own, so "hi " is not filled up with its first letters.
    // Ten characters fit exactly and are not split, and without BreakWords the word runs over the
    // edge in one piece.
    const std::vector<Case> cases{
        {"abcdefghijklmnopqrstuvwxy", true, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"hi abcdefghijklmn", true, {"hi ", "abcdefghij", "klmn"}},
        {"abcdefghij", true, {"abcdefghij"}},
        {"abcdefghijklmnopqrstuvwxy", false, {"abcdefghijklmnopqrstuvwxy"}},
        {accents.c_str(), true, {accents.substr(0, 20), accents.substr(20)}}, // characters, not bytes
    };
    Text* label = nullptr;
    engine.Build([&] {
        label = &DefaultControls::CreateText(*root, "label", "");
        RectTransform::Of(label->GetGameObject()).Place({0, 1}, {200, 400});
    });
    label->FontSize = 40; // 20 pixels a character: 10 characters a line
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->SetText(c.text);
        label->BreakWords = c.breakWords;
        RecordingCanvas surface;
        canvas->Draw(surface);
        std::vector<std::string> lines;
        for (const std::string& call : surface.Only("FillText")) {
            // Skips the nine characters of "FillText " and stops before the position. A trailing
            // space is kept, as in "hi ".
            lines.push_back(call.substr(9, call.find(" at ") - 9));
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// Half the size per character, as the recording canvas measures.
TEST_F(DrawingTest, TextShrinksToItsBoxAndAOneLineTextThenEndsInAnEllipsis) {
    struct Case {
        const char* text;
        Vector2 box;
        bool wrap;
        float minSize;
        std::vector<std::string> lines;
        // Font size expected on each line after fitting.
        float size;
    };
    // "Settings" has eight characters: 160 pixels at size 40, and 120 / 8 = 15 pixels each at size
    // 30. At the least size of 20 a character takes 10 pixels, so 60 pixels hold five letters and
    // the ellipsis. When wrapping, 200 / 13 characters gives size 30.77, and "three" at 16 pixels
    // a character just fills 80.
    const std::vector<Case> cases{
        {"Settings", {200, 60}, false, 20, {"Settings"}, 40},              // fits as it is
        {"Settings", {120, 60}, false, 20, {"Settings"}, 30},              // 15 pixels a character
        {"Settings", {60, 60}, false, 20, {"Setti\u2026"}, 20},            // at the least size, cut
        {"Settings", {60, 60}, false, 0, {"Settings"}, 40},                // no least size: as it is
        {"Set tings", {50, 60}, false, 20, {"Set\u2026"}, 20},             // no space before the ellipsis
        {"one two three", {200, 50}, true, 10, {"one two three"}, 30.77f}, // one line is the tallest fit
        {"one two three", {80, 120}, true, 10, {"one", "two", "three"}, 32},
    };
    Text* label = nullptr;
    engine.Build([&] { label = &DefaultControls::CreateText(*root, "label", ""); });
    RecordingCanvas surface;
    const MeasureFunction measure = [&surface](std::string_view text, float size, FontWeight weight) {
        // The font has to be set before each measurement, since MeasureText takes only the text
        // and fitting tries several sizes.
        surface.SetFont(size, weight);
        return surface.MeasureText(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.x) + "x" + std::to_string(c.box.y));
        label->SetText(c.text);
        label->FontSize = 40;
        label->Wrap = c.wrap;
        label->MinFontSize = c.minSize;
        const TextBase::Fitted fitted = label->FitInto(measure, c.box);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : fitted.layout.lines) {
            std::string text;
            for (const TextLayout::Piece& piece : line.pieces) {
                text += piece.text;
            }
            // Joins the pieces and drops the spaces left at a break. For a line of spaces alone
            // the search returns npos, and npos + 1 wraps to 0, which gives an empty string.
            lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
            // Two percent leaves room for a size that is found by approximation: about 0.6 at
            // 30.77.
            EXPECT_NEAR(line.fontSize, c.size, c.size * 0.02f);
        }
        EXPECT_EQ(lines, c.lines);
        // Without a least size the text may stick out, as 160 pixels do from a box of 60, so the
        // bounds apply to the other cases only.
        if (c.minSize > 0) {
            EXPECT_LE(fitted.layout.width, c.box.x + 0.01f);
            EXPECT_LE(fitted.layout.height, c.box.y + 0.01f);
        }
    }
}

TEST_F(DrawingTest, RichTextDrawsEachStyledRunInTurn) {
    struct Case {
        const char* markup;
        std::vector<std::string> pieces;
    };
    // A tag whose value cannot be read, such as a colour by name, stays in the text as written.
    // Its closing tag still disappears and ends the piece, so "x" and " <size=abc>y" are drawn
    // apart. A lone < or > is plain text, and <br> starts a new line.
    const std::vector<Case> cases{
        {"<b>Bold</b> plain", {"Bold", " plain"}},
        {"a <color=#FF000080>red</color> b", {"a ", "red", " b"}},
        {"<color=red>x</color> <size=abc>y", {"<color=red>x", " <size=abc>y"}},
        {"1 < 2 > 0<br>next", {"1 < 2 > 0", "next"}},
        {"<size=20>small</size><i>slanted</i>", {"small", "slanted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichText* label = nullptr;
        engine.Build([&] {
            GameObject& object = root->AddChild("rich");
            // Wide enough that no case wraps, so a new piece comes from the markup alone.
            RectTransform::Of(object).SetSizeDelta({1000, 200});
            label = &object.AddComponent<RichText>();
            label->SetText(c.markup);
        });
        RecordingCanvas surface;
        canvas->Draw(surface);
        std::vector<std::string> pieces;
        for (const auto& call : surface.Only("FillText ")) {
            pieces.push_back(call.substr(9, call.find(" at ") - 9));
        }
        EXPECT_EQ(pieces, c.pieces);
        label->GetGameObject().Destroy();
        // Removes the label before the next case, whose drawing would otherwise contain its text
        // too.
        Frame();
    }
}
