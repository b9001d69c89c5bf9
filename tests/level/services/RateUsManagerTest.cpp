/*
 * Checks when the rating prompt appears, how starts are counted and which link the app page gets.
 * Start seeds the session counter, builds the scene and runs one frame; RunUntil then moves the
 * game clock on, and Prompted raises the screen-closed event and reports whether the dialog came
 * up. Calling Start again replaces the engine and renews the raw pointers into it, so nothing
 * taken from the earlier engine may be used afterwards.
 */
#include "services/RateUsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/MemorySettingsStore.h"
#include "services/AppReviewManager.h"
#include "services/SoftwareCentre.h"
#include "ui/MenuController.h"
#include "ui/ReviewPrompt.h"
#include "ui/UIScreen.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace Platform;
using Kalvimo::Scripts::Settings::RateUsManager;
using Tovan::ApplicationStore::Platforms::Desktop::SoftwareCentre;

namespace {

// The rating prompt's parts in one engine: the screen stack, the prompt, the review service and
// the manager, after storedSessions earlier starts.
class RatingTest : public ::testing::Test {
protected:
    void Start(int storedSessions, bool shownBefore = false) {
        engine = std::make_unique<Engine>();
        auto store = std::make_unique<MemorySettingsStore>();
        // Seeded before the store is handed over and the scene is built, because the manager takes
        // its count from it: 4 stored starts make this session 5.
        store->SetInt("SessionNumber", storedSessions);
        if (shownBefore) {
            store->SetInt("PopupDisplayed", 1);
        }
        engine->SetSettingsStore(std::move(store));
        engine->Build([&] {
            menu = &engine->CreateObject("Menu").AddComponent<MenuController>();
            GameObject& host = engine->CreateObject("ReviewPrompt");
            prompt = &host.AddComponent<ReviewPrompt>();
            prompt->dialog = &host.AddChild("Dialog");
            prompt->dialog->SetActive(false);
            GameObject& services = engine->CreateObject("Review");
            services.AddComponent<Tovan::AppReview::AppReviewManager>();
            manager = &services.AddComponent<RateUsManager>();
        });
        engine->Tick(0.1f);
    }
    // Runs until `seconds` of game time have passed since the engine started.
    void RunUntil(double seconds) {
        while (engine->GetTime().GameTime() < seconds) {
            engine->Tick(0.1f);
        }
    }
    bool Prompted() {
        menu->OnScreenClosed.Fire();
        engine->Tick(0.1f);
        return prompt->IsShown();
    }

    std::unique_ptr<Engine> engine;
    MenuController* menu = nullptr;
    ReviewPrompt* prompt = nullptr;
    RateUsManager* manager = nullptr;
};

} // namespace

TEST_F(RatingTest, PromptsFromTheThirdStartAfterEightSecondsLessForEachStart) {
    struct Case {
        int storedSessions;
        double seconds;
        bool prompted;
    };
    // The wait works out as 120 s less 8 s for each session: session 3 gives 120 - 24 = 96 s,
    // session 10 gives 40 s and session 15 gives 0. Session 2 gets no prompt even at 200 s. The
    // early times leave room for the step size: 95.5 can overshoot to about 95.6 and Prompted adds
    // one more tick, which is still below 96.
    for (const Case c : {Case{1, 200, false}, Case{2, 95.5, false}, Case{2, 96.2, true}, Case{9, 39.5, false},
                         Case{9, 40.2, true}, Case{14, 0.3, true}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.storedSessions + 1 << " at " << c.seconds << " s");
        Start(c.storedSessions);
        RunUntil(c.seconds);
        EXPECT_EQ(Prompted(), c.prompted);
    }
}

TEST_F(RatingTest, NeverPromptsWhileAScreenIsOpenOrOnceTheFlowHasCompleted) {
    // For session 21 the wait would be 120 - 168, below zero, so time plays no part and the open
    // screen alone holds the prompt back.
    Start(20);
    UIScreen* open = &engine->CreateObject("screen").AddComponent<UIScreen>();
    menu->openedScreensStack.emplace_back(open);
    EXPECT_FALSE(Prompted());
    menu->openedScreensStack.clear();
    ASSERT_TRUE(Prompted());
    prompt->Later();
    engine->Tick(0.1f);
    EXPECT_TRUE(engine->Settings().HasKey("PopupDisplayed")) << "either answer completes the flow";
    EXPECT_TRUE(engine->GetApplication().TakeUrls().empty()) << "only rate opens the page";
    EXPECT_FALSE(Prompted());
}

TEST_F(RatingTest, CountsEachStartWhenTheAppLosesFocusOrQuitsAndStopsAtTheLargestInt) {
    Start(4);
    EXPECT_EQ(manager->SessionNumber, 5);
    EXPECT_EQ(engine->Settings().GetInt("SessionNumber"), 4) << "counted only once the app leaves";
    engine->SetFocus(false);
    EXPECT_EQ(engine->Settings().GetInt("SessionNumber"), 5);

    // One more than the largest int would overflow, so the count has to stay where it is. This
    // half also stores through quitting instead of losing focus.
    Start(std::numeric_limits<int>::max());
    EXPECT_EQ(manager->SessionNumber, std::numeric_limits<int>::max());
    engine->NotifyQuit();
    EXPECT_EQ(engine->Settings().GetInt("SessionNumber"), std::numeric_limits<int>::max());
}

TEST(SoftwareCentre, TheAppPageIsTheSoftwareCentresLinkWhereOneOpensIt) {
    Application application;
    EXPECT_EQ(SoftwareCentre::AppPageUrl(application), std::string(SoftwareCentre::HomePage));
    // The appstream scheme is found although it is not first in the list.
    application.LinkSchemes = {"mailto", "appstream"};
    EXPECT_EQ(SoftwareCentre::AppPageUrl(application), "appstream://" + std::string(SoftwareCentre::ApplicationId));
}
