/*
 * Checks which records of a scrolling list get a card, where the cards sit, and how they move and
 * go back to the pool when a record is removed. Build sets up a scene with a store and a list,
 * fills the store and sizes the content; a test has to call it first, as the pointers are null
 * until then. Run steps the engine by whole frames, and Cards turns the displayed records back
 * into list indices to compare with Range. The expected numbers follow from the viewport height,
 * the pitch and the two paddings set in Build.
 */
#include "records/Clipboard.h"

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace {

constexpr float kFrame = 1.0f / 100;

// A list with a viewport 1000 units tall and a pitch of 300 (cards of 280, 20 apart).
class ClipboardTest : public ::testing::Test {
protected:
    void Build(int records) {
        engine.GetScreen().width = 800;
        engine.GetScreen().height = 1400;
        engine.Build([&] {
            store = &engine.CreateObject("Services").AddComponent<SaveManager>();
            UI::InterfaceCanvas& canvas = UI::DefaultControls::CreateCanvas(engine);
            // With a constant pixel size the canvas does not scale with the screen, so the sizes
            // in units below keep their values.
            canvas.Scaling = UI::InterfaceCanvas::ScaleMode::ConstantPixelSize;
            scroll = &UI::DefaultControls::CreateScrollView(canvas.GetGameObject(), "List");
            UI::RectTransform::Of(scroll->GetGameObject()).Place({0.5f, 0.5f}, {800, 1000});
            // The list places its cards itself; an enabled layout group would position the
            // content's children as well and override it.
            scroll->Content->GetGameObject().GetComponent<UI::VerticalLayoutGroup>()->SetEnabled(false);
            // With the pivot at the top left, a card's y counts down from the top of the content
            // as a negative number.
            scroll->Content->SetPivot({0, 1});
            list = &scroll->GetGameObject().AddComponent<Clipboard>();
            list->scrollRect = scroll;
            list->panelTemplate = [](GameObject& content) -> PiecePaper& {
                GameObject& card = content.AddChild("Card");
                UI::RectTransform::Of(card).Place({0, 1}, {600, 280});
                auto& paper = card.AddComponent<PiecePaper>();
                paper.canvasGroup = &card.AddComponent<UI::CanvasGroup>();
                return paper;
            };
            list->panelTemplateHeight = 280;
            list->spacing = 20;
            list->topPadding = 10;
            list->bottomPadding = 30;
        });
        // Each save puts its record at the front, so saving from the highest number down leaves
        // the record with var1 == i at index i. The test with cards of different heights relies on
        // this.
        for (int i = records - 1; i >= 0; --i) {
            store->save(std::make_shared<MeasureRecord>(static_cast<float>(i), 0.0f, 0.0f, 0.0f, DateTime{}, ""), "");
        }
        Run(kFrame);
        list->SetContentSize();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; a quotient such as 20.99 would otherwise be cut
        // to 20 and end the step a frame early.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            engine.Tick(kFrame);
        }
    }
    // The list indices with a card, ascending.
    std::vector<int> Cards() const {
        std::vector<int> out;
        const auto& records = SaveManager::Records();
        for (const auto& r : list->DisplayedMeasures()) {
            // A displayed record that has left the store gives records.size(), an index past the
            // end, so a stale card shows up in the comparison.
            out.push_back(static_cast<int>(std::find(records.begin(), records.end(), r) - records.begin()));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }
    float ContentHeight() const { return scroll->Content->Size().y; }
    GameObject& CardObject(int index) const { return list->CardOf(*SaveManager::Records()[index])->GetGameObject(); }

    Engine engine;
    SaveManager* store = nullptr;
    UI::ScrollRect* scroll = nullptr;
    Clipboard* list = nullptr;
};

} // namespace

TEST_F(ClipboardTest, WithNoRecordsTheContentIsJustThePadding) {
    Build(0);
    // Top padding of 10 plus bottom padding of 30.
    EXPECT_EQ(ContentHeight(), 40.0f);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(ClipboardTest, RecordsThatAllFitAllHaveCards) {
    Build(3);
    EXPECT_EQ(Cards(), Range(0, 2));
    // The y is the card's centre: 10 of padding, 300 for card 0 and half a pitch of 150, so 460
    // below the top. The x is the middle of the 800 wide content.
    EXPECT_EQ(CardObject(1).LocalPosition(), (Vector3{400, -150 - 10 - 300, 0}));
}

TEST_F(ClipboardTest, OnlyTheWindowHasCardsAndScrollingReusesThem) {
    Build(20);
    EXPECT_EQ(ContentHeight(), 300.0f * 20 + 40);
    EXPECT_EQ(Cards(), Range(0, 4)) << "the window at the top runs from -1 to 4";
    // Position 0 is the bottom of the list and 1 the top. At the bottom the content is shifted by
    // 6040 - 1000 = 5040 units.
    scroll->SetVerticalNormalizedPosition(0);
    Run(2 * kFrame);
    // (6000 + 40 - 1000 - 300) / 300 = 15.8
    EXPECT_EQ(Cards(), Range(15, 19));
    int made = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (const float position : {1.0f, 0.5f, 0.2f, 0.0f}) {
            scroll->SetVerticalNormalizedPosition(position);
            Run(2 * kFrame);
            EXPECT_LE(static_cast<int>(list->DisplayedMeasures().size()), 6);
        }
        // The first pass may still add cards; the count taken after it must hold through the two
        // further passes.
        if (pass == 0) {
            made = list->CardCount();
        }
    }
    EXPECT_LE(made, 6);
    EXPECT_EQ(list->CardCount(), made) << "no new cards once the pool holds enough";
}

TEST_F(ClipboardTest, ARemovedCardFadesOutAndTheOnesBelowMoveUp) {
    Build(20);
    PiecePaper* removed = list->CardOf(*SaveManager::Records()[1]);
    // Taken before the removal, because the records after index 1 move up by one when it goes.
    const MeasureRecordRef below = SaveManager::Records()[2];
    removed->removePaper();
    // No frame has run yet, so removePaper itself has to switch the input off.
    EXPECT_FALSE(removed->canvasGroup->Interactable);
    Run(0.1f);
    EXPECT_GT(removed->canvasGroup->Alpha, 0.0f);
    EXPECT_LT(removed->canvasGroup->Alpha, 1.0f);
    // At 0.21 s in all, the card's centre has gone left from x = 400 to -100, while its slot still
    // counts in the height.
    Run(0.11f);
    EXPECT_NEAR(removed->GetGameObject().LocalPosition().x, -100.0f, 1e-3f);
    EXPECT_EQ(ContentHeight(), 300.0f * 20 + 40) << "the content shrinks only at the end";
    Run(0.21f);
    EXPECT_EQ(ContentHeight(), 300.0f * 19 + 40);
    EXPECT_FALSE(removed->GetGameObject().ActiveSelf()) << "back in the pool";
    // The centre has moved from 760 to 460 below the top, which is one pitch.
    EXPECT_EQ(list->CardOf(*below)->GetGameObject().LocalPosition(), (Vector3{400, -160 - 300, 0}));
    EXPECT_EQ(Cards(), Range(0, 4));

    // Reused, the card is opaque, interactable and unmoved by old tweens.
    scroll->SetVerticalNormalizedPosition(0);
    Run(2 * kFrame);
    scroll->SetVerticalNormalizedPosition(1);
    Run(2 * kFrame);
    for (int i : Cards()) {
        PiecePaper* card = list->CardOf(*SaveManager::Records()[i]);
        EXPECT_EQ(card->canvasGroup->Alpha, 1.0f);
        EXPECT_TRUE(card->canvasGroup->Interactable);
        EXPECT_EQ(card->GetGameObject().LocalPosition(), list->PanelPosition(*SaveManager::Records()[i]));
    }
}

TEST_F(ClipboardTest, ASecondRemovalFinishesTheFirstAtOnce) {
    Build(20);
    PiecePaper* first = list->CardOf(*SaveManager::Records()[0]);
    PiecePaper* second = list->CardOf(*SaveManager::Records()[2]);
    first->removePaper();
    Run(0.05f);
    second->removePaper();
    // No frame runs between the second removal and these checks, so that call itself has to bring
    // the first card to its end state.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->canvasGroup->Alpha, 0.0f);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    Run(0.45f);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(ContentHeight(), 300.0f * 18 + 40);
}

TEST_F(ClipboardTest, ClearingAndClosingHideEveryCard) {
    Build(8);
    store->Clear();
    EXPECT_TRUE(Cards().empty());
    for (int i = 0; i < 3; ++i) {
        store->save(std::make_shared<MeasureRecord>(), "");
    }
    list->SetContentSize();
    EXPECT_EQ(Cards(), Range(0, 2));
    // The list component sits on this same object. The cards have to go and come back within
    // SetActive, as no frame runs here.
    scroll->GetGameObject().SetActive(false);
    EXPECT_TRUE(Cards().empty());
    scroll->GetGameObject().SetActive(true);
    EXPECT_EQ(Cards(), Range(0, 2)) << "reopening shows the window again";
}

TEST_F(ClipboardTest, CardsWithoutHeightShowNothingAndSaySo) {
    Build(20);
    // Without height and spacing the pitch is 0, and no range of indices can be worked out from a
    // scroll offset.
    list->panelTemplateHeight = 0;
    list->spacing = 0;
    LogCapture log;
    list->ResetPanels();
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(log.Count("Clipboard: the cards have no height; no card is shown"), 1);
    list->UpdateScroll({0, 0.5f});
    EXPECT_TRUE(Cards().empty());
}

TEST_F(ClipboardTest, EachCardIsAsTallAsItsRecordNeeds) {
    Build(20);
    // A record with an odd reading takes 480 units, the others 280: pitches of 500 and 300.
    list->panelHeightOf = [](const MeasureRecord& record, float contentWidth) {
        EXPECT_EQ(contentWidth, 800.0f);
        return static_cast<int>(record.var1) % 2 == 1 ? 480.0f : 280.0f;
    };
    list->ResetPanels();
    EXPECT_EQ(ContentHeight(), 10 * 300.0f + 10 * 500.0f + 40);
    // The card tops are at 10, 310, 810, 1110 and 1610, so card 4 starts beyond 1300, the
    // viewport's 1000 plus 300.
    EXPECT_EQ(Cards(), Range(0, 3)) << "down to 1300 units";
    EXPECT_EQ(CardObject(3).LocalPosition(), (Vector3{400, -(1110 + 1610) / 2.0f, 0}));
    EXPECT_EQ(UI::RectTransform::Of(CardObject(3)).Size().y, 480.0f);
    EXPECT_EQ(UI::RectTransform::Of(CardObject(2)).Size().y, 280.0f);

    scroll->SetVerticalNormalizedPosition(0);
    Run(2 * kFrame);
    // The offset is 8040 - 1000 = 7040. Two cards take 800, so card 16 starts at 10 + 8 * 800 =
    // 6410 and ends at 6710, short of 6740.
    EXPECT_EQ(Cards(), Range(17, 19)) << "card 16 ends at 6710, above 7040 less a card's 300";

    scroll->SetVerticalNormalizedPosition(1);
    Run(2 * kFrame);
    const MeasureRecordRef below = SaveManager::Records()[2];
    list->CardOf(*SaveManager::Records()[1])->removePaper();
    // The record below slides from a centre of 960 to one of 460, by the removed card's 500 and
    // not by its own 300.
    Run(0.39f);
    EXPECT_NEAR(list->CardOf(*below)->GetGameObject().LocalPosition().y, -(310 + 610) / 2.0f, 30.0f)
        << "sliding to its new place";
    Run(0.06f);
    EXPECT_EQ(ContentHeight(), 10 * 300.0f + 9 * 500.0f + 40);
    EXPECT_EQ(list->CardOf(*below)->GetGameObject().LocalPosition(), (Vector3{400, -(310 + 610) / 2.0f, 0}))
        << "up by the removed card's pitch";
}
