/*
 * Tests the record card and the controls around the list of saved records: the offset of the
 * bubbles, the texts and layout of a card, removal by double tap, clearing after a question, the
 * hint for an empty list and the counter of the note field. The fixture builds a canvas with one
 * card, a popup and a clear panel beside a SaveManager. Tests change the store or fire a button's
 * event, run frames where the controls need time to follow, and then read the widgets or the
 * static Records list.
 */
#include "app/screens/RecordCard.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/TextBase.h"
#include "records/ClearSavePanel.h"
#include "records/DoubleTapButton.h"
#include "records/NoteCounter.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"
#include "sensing/LevelManager.h"
#include "ui/InfoPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Platform;

// The offset is the square root of the angle's share of 90°, times the range, plus a fixed 3 once
// the angle is above 0.1°. The sign follows the angle, larger angles count as 90°, and NaN gives
// 0. For 0.2° and a range of 70: sqrt(0.2 / 90) × 70 = 3.30, plus 3 makes 6.30. The root makes
// small tilts easy to see.
TEST(PiecePaper, BubbleOffsets) {
    struct Case {
        float angle, range, offset;
    };
    const Case cases[] = {
        {0.0f, 70, 0.0f},
        {0.05f, 70, std::sqrt(0.05f / 90) * 70},
        {0.1f, 70, 3 + std::sqrt(0.1f / 90) * 70}, // a float 0.1 lies above the double 0.1
        {0.2f, 70, 3 + std::sqrt(0.2f / 90) * 70},
        {-0.2f, 70, -(3 + std::sqrt(0.2f / 90) * 70)},
        {90.0f, 70, 73.0f},
        {120.0f, 70, 73.0f},
        {-120.0f, 30, -33.0f},
        {std::numeric_limits<float>::quiet_NaN(), 70, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PiecePaper::getBubblePos(c.angle, c.range), c.offset) << c.angle;
    }
    // A plain number beside the formula, so that a mistake shared by the table and the code would
    // still show.
    EXPECT_NEAR(PiecePaper::getBubblePos(0.2f, 70), 6.30f, 0.01f);
}

namespace {

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Build([&] {
            store = &engine.CreateObject("Services").AddComponent<SaveManager>();
            GameObject& canvas = UI::DefaultControls::CreateCanvas(engine).GetGameObject();
            card = &App::AddRecordCard(canvas);
            GameObject& popup = canvas.AddChild("Popup");
            auto& info = popup.AddComponent<InfoPopup>();
            info.messageText = &popup.AddComponent<UI::Text>();
            info.canvasGroup = &popup.AddComponent<UI::CanvasGroup>();
            GameObject& question = canvas.AddChild("Question");
            // The panel sits on the canvas itself and gets its question, button and hint as
            // separate children, so hiding one of these does not switch off the panel.
            clear = &canvas.AddComponent<ClearSavePanel>();
            clear->confirmClearPanel = &question;
            clear->clearButton = &canvas.AddChild("Clear");
            clear->emptyHint = &canvas.AddChild("Hint");
        });
        Run(0.1f);
    }
    // Rounds to the nearest number of 10 ms ticks; plain truncation could lose one when the
    // division comes out just below a whole number.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) {
            engine.Tick(0.01f);
        }
    }
    // The readings are chosen to cover a fraction, a negative value and zero. Single-digit day,
    // month, hour and minute show which parts of the date are padded.
    MeasureRecordRef Record(SlopeUnit unit, const char* format, int layout = 1) {
        auto r = std::make_shared<MeasureRecord>();
        r->var1 = 1.234f;
        r->var2 = -45.0f;
        r->var3 = 0.0f;
        r->rot = 30.0f;
        r->day = 5, r->month = 3, r->year = 2024, r->hour = 9, r->minute = 7;
        r->unit = unit;
        r->format = format;
        r->layoutIndex = layout;
        return r;
    }
    // Fires the button's event directly, so neither a pointer nor the button's place on the canvas
    // matters.
    void Click(GameObject& object) { object.GetComponent<UI::Button>()->OnClick.Fire(); }

    // Declared before the pointers because it holds the objects they point to; the pointers own
    // nothing.
    Engine engine;
    SaveManager* store = nullptr;
    PiecePaper* card = nullptr;
    ClearSavePanel* clear = nullptr;
};

} // namespace

TEST_F(CardTest, ShowsTheRecordInItsOwnUnitAndFormat) {
    // The app's unit differs from the record's on purpose: a card that used the current setting
    // would show degrees here.
    LevelManager::SetSlopeUnit(SlopeUnit::Degree);
    card->setPaper(Record(SlopeUnit::Percent, "F2"));
    // tan 1.234° = 0.02154, so 2.15 %. The next reading, -45°, has a slope of 100 % and appears
    // without its sign; the direction is left to the bubble.
    EXPECT_EQ(card->var1->GetText(), "2.15");
    EXPECT_EQ(card->var2->GetText(), "100.00");
    EXPECT_EQ(card->var3->GetText(), "0.00");
    EXPECT_TRUE(card->unitPanel->ActiveSelf());
    EXPECT_EQ(card->unitText->GetText(), "%");
    EXPECT_EQ(card->date->GetText(), "5/3/2024 9:07");
    // 45 / 90 = 0.5 under the root, and the offset is negative because the reading is.
    EXPECT_FLOAT_EQ(card->bubble2->LocalPosition().y, -(3 + std::sqrt(0.5f) * card->bubbleMoveRange));
    EXPECT_EQ(card->bubble3->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_NEAR(card->circle->EulerAngles().z, 30.0f, 1e-3f);

    // In degrees the sign is part of the text, so the separate unit panel is hidden. This also
    // shows that a card can be filled again with another record.
    card->setPaper(Record(SlopeUnit::Degree, "F1", 0));
    EXPECT_EQ(card->var1->GetText(), "1.2°");
    EXPECT_FALSE(card->unitPanel->ActiveSelf());
    // Finds the round level's place among its siblings and compares it with the last index; -1
    // would mean it is not there.
    EXPECT_EQ(card->roundLevel->Parent()->ChildCount() - 1, [&] {
        for (int i = 0; i < card->roundLevel->Parent()->ChildCount(); ++i) {
            if (&card->roundLevel->Parent()->Child(i) == card->roundLevel) {
                return i;
            }
        }
        return -1;
    }()) << "layout 0 puts the round level last";

    // The capture has to exist before setPaper, which writes the message. The unknown layout is
    // logged once and the rest of the card is still filled in.
    LogCapture log;
    auto odd = Record(SlopeUnit::Degree, "F1", 7);
    odd->var1 = std::numeric_limits<float>::quiet_NaN();
    card->setPaper(odd);
    EXPECT_EQ(card->var1->GetText(), "\u2013") << "a reading that was no number shows a dash";
    EXPECT_EQ(card->bubble1->LocalPosition().y, 0.0f);
    EXPECT_EQ(log.Count("Layout not supported:7"), 1);
}

TEST_F(CardTest, RemovingTakesTwoTapsWithinASecond) {
    store->save(Record(SlopeUnit::Degree, "F1"), "");
    // The card must show a record that is in the store, since that is the one the button removes.
    card->setPaper(SaveManager::Records()[0]);
    card->setRemoveButton();
    GameObject& remove = card->removeButton->GetGameObject();
    Run(1.0f); // unarmed, the button counts from the app's start
    Click(remove);
    EXPECT_EQ(SaveManager::Records().size(), 1u) << "one tap only shows the hint";
    Run(0.5f);
    EXPECT_TRUE(InfoPopup::Instance->IsVisible());
    Run(1.0f);
    Click(remove); // 1.5 s later: the hint again
    EXPECT_EQ(SaveManager::Records().size(), 1u);
    Run(0.6f);
    Click(remove);
    EXPECT_TRUE(SaveManager::Records().empty());
}

TEST_F(CardTest, ClearingAsksFirst) {
    for (int i = 0; i < 3; ++i) {
        store->save(Record(SlopeUnit::Degree, "F1"), "");
    }
    EXPECT_FALSE(clear->confirmClearPanel->ActiveSelf()) << "hidden when the panel is enabled";
    clear->TryClear();
    EXPECT_TRUE(clear->confirmClearPanel->ActiveSelf());
    EXPECT_EQ(SaveManager::Records().size(), 3u);
    // Cancelling closes the question and leaves all three records; the question can then be asked
    // again and confirmed.
    clear->CancelClear();
    EXPECT_FALSE(clear->confirmClearPanel->ActiveSelf());
    EXPECT_EQ(SaveManager::Records().size(), 3u);
    clear->TryClear();
    clear->ConfirmClear();
    EXPECT_TRUE(SaveManager::Records().empty());
    EXPECT_FALSE(clear->confirmClearPanel->ActiveSelf());
}

TEST_F(CardTest, WithNothingStoredTheClearControlGivesWayToTheHint) {
    // Reads both controls together, so each check proves that exactly one of them is visible.
    const auto shown = [&] { return std::pair{clear->clearButton->ActiveSelf(), clear->emptyHint->ActiveSelf()}; };
    EXPECT_EQ(shown(), std::pair(false, true));
    store->save(Record(SlopeUnit::Degree, "F1"), "");
    // Two ticks for the panel to notice the change in the store. The same wait follows Clear, so
    // both directions are covered.
    Run(0.02f);
    EXPECT_EQ(shown(), std::pair(true, false));
    store->Clear();
    Run(0.02f);
    EXPECT_EQ(shown(), std::pair(false, true));
}

// The limit is 280 characters and the label appears when 40 or fewer are left: 239 leave 41 and
// show nothing, 240 leave 40.
TEST_F(CardTest, NearItsLimitTheNoteFieldSaysHowManyCharactersAreLeft) {
    struct Case {
        std::string note;
        bool shown;
        const char* text;
    };
    std::string accented;
    for (int i = 0; i < 250; ++i) {
        // This letter takes two bytes in UTF-8, so the text has 250 characters in 500 bytes.
        // Counting bytes would put it far over the limit instead of leaving 30.
        accented += "\u00e9";
    }
    const Case cases[] = {
        {"", false, ""},
        {std::string(239, 'a'), false, ""},
        {std::string(240, 'a'), true, "40"},
        {std::string(280, 'a'), true, "0"},
        {accented, true, "30"}, // characters, not bytes
    };
    const NoteCounter& counter = *card->GetGameObject().GetComponent<NoteCounter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note.size());
        card->inputField->SetText(c.note);
        // The counter gets two frames to take up the new text before the label is read.
        Run(0.02f);
        EXPECT_EQ(counter.label->GetGameObject().ActiveSelf(), c.shown);
        // The text matters only while the label can be seen, so it is not checked for the hidden
        // cases.
        if (c.shown) {
            EXPECT_EQ(counter.label->GetText(), c.text);
        }
    }
}
