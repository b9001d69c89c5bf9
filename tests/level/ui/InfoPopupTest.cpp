/*
 * Checks the timing of the info popup by sampling the alpha of its canvas group. A request changes
 * text and icon at once, then the popup waits, fades in, holds and fades out as frames pass; a new
 * request or hide() alters that course midway. The fixture wires the popup by hand and advances it
 * in steps of 0.01 s.
 */
#include "ui/InfoPopup.h"

#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextBase.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

constexpr float kFrame = 1.0f / 100; // fine frames, so the phases land within 0.01 s

class InfoPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Build([&] {
            GameObject& object = engine.CreateObject("Popup");
            group = &object.AddComponent<UI::CanvasGroup>();
            text = &object.AddChild("Message").AddComponent<UI::Text>();
            icon = &object.AddChild("Icon");
            popup = &object.AddComponent<InfoPopup>();
            popup->canvasGroup = group;
            popup->messageText = text;
            popup->doubleTapIconObject = icon;
        });
        Run(0.5f);
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame count. Plain truncation could lose a frame
        // when a quotient such as 0.09 / 0.01 comes out just below 9.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            engine.Tick(kFrame);
        }
    }
    float Alpha() const { return group->Alpha; }

    Engine engine;
    UI::CanvasGroup* group = nullptr;
    UI::Text* text = nullptr;
    GameObject* icon = nullptr;
    InfoPopup* popup = nullptr;
};

} // namespace

TEST_F(InfoPopupTest, WaitsFadesInHoldsAndFadesOut) {
    EXPECT_EQ(Alpha(), 0.0f) << "invisible before any request";
    popup->show("Saved", false);
    EXPECT_EQ(text->GetText(), "Saved") << "the text changes at once";
    struct Phase {
        float after; // seconds since the request
        float low, high;
    };
    const Phase phases[] = {
        {0.09f, 0.0f, 0.0f}, // the delay
        {0.25f, 0.4f, 0.6f}, // halfway in
        {0.45f, 1.0f, 1.0f}, // in
        {1.99f, 1.0f, 1.0f}, // held
        {2.15f, 0.4f, 0.6f}, // halfway out
        {2.35f, 0.0f, 0.0f}, // gone
    };
    float elapsed = 0;
    for (const Phase& p : phases) {
        // The phase times count from the request, so each step runs just the difference: from 0.09
        // to 0.25 that is 16 frames.
        Run(p.after - elapsed);
        elapsed = p.after;
        EXPECT_GE(Alpha(), p.low) << p.after;
        EXPECT_LE(Alpha(), p.high) << p.after;
    }
}

TEST_F(InfoPopupTest, ANewRequestReplacesTheTextAndTheIconAndRestartsTheHold) {
    popup->show("first", true);
    EXPECT_TRUE(icon->ActiveSelf());
    Run(1.5f);
    popup->show("second", false);
    EXPECT_EQ(text->GetText(), "second");
    EXPECT_FALSE(icon->ActiveSelf()) << "the icon goes at once, while the popup shows";
    // The second request comes 1.5 s into the first, whose fade-out would begin about 0.5 s later.
    // An old timer left running would therefore show as a dip near frame 50, and a replayed delay
    // or fade-in as a dip at the start.
    for (int i = 0; i < 190; ++i) { // 1.9 s: no flicker before 2.0 s after the second request
        engine.Tick(kFrame);
        ASSERT_EQ(Alpha(), 1.0f) << i;
    }
}

TEST_F(InfoPopupTest, HideFadesOutFromWhereItIs) {
    popup->show("soon gone", false);
    Run(0.05f);
    popup->hide();
    // This ends 0.55 s after the request, when a popup that had not been hidden would be fully
    // visible.
    Run(0.5f);
    EXPECT_EQ(Alpha(), 0.0f) << "hidden within the delay: never seen";

    popup->show("shown", false);
    Run(1.0f);
    popup->hide();
    Run(0.15f);
    const float halfway = Alpha();
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.6f);
    // About half of the fade is left here, so 0.16 s is enough to finish it. A fade restarted at
    // full length would still be visible at the check.
    popup->hide(); // already fading out: no change
    Run(0.16f);
    EXPECT_EQ(Alpha(), 0.0f);
}
