/*
 * Checks that holding freezes the readouts, that a noisy reading shows its uncertainty, and that a
 * held reading is saved and marked as held. The first two tests run the program with a pose and
 * read the trace, one object per frame. The others drive a LevelApp in this process, pushing input
 * or tapping by name and then stepping or running the app before looking at ReadingHold and
 * SaveManager. Waits after taps are part of the sequence, since popups and readings are given time
 * to change.
 */
#include "HeadlessRun.h"
#include "LevelApp.h"
#include "ScratchDir.h"

#include "platform/core/GameObject.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"
#include "records/SavePopup.h"
#include "sensing/ReadingHold.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

// Holding a reading and the uncertainty beside the readouts, through the runner as a program
// and, where it cannot reach (keys, cards), in this process.
namespace {

constexpr const char* kPose = " --pose 0.035,-0.06,-0.9976";

std::vector<nlohmann::json> TraceOf(const ScratchDir& dir, const std::string& arguments) {
    const RunResult run = RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return ReadTrace(dir / "t.jsonl");
}

// The frame that starts at t (frames of 1/60 s).
const nlohmann::json& At(const std::vector<nlohmann::json>& trace, double t) {
    // Rounding guards against a product such as 1.1 * 60 falling just below a whole number. Time
    // 1.0 gives 60 - 1 = index 59, and at() throws when the trace is too short.
    return trace.at(static_cast<size_t>(std::lround(t * 60.0)) - 1);
}

// Whether each shown card's held tag matches its record, in the order of the scene.
void CollectTags(const Platform::GameObject& object, std::vector<bool>& tags) {
    // Walks the tree depth first. Inactive cards and cards without a record add nothing, so the
    // length of the list also tells how many cards were shown.
    const auto* card = object.GetComponent<PiecePaper>();
    if (card && object.ActiveInHierarchy() && card->measureRecord) {
        // True means agreement, not held: a record that is not held with its tag hidden also gives
        // true.
        tags.push_back(card->heldTag->ActiveInHierarchy() == card->measureRecord->held);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectTags(object.Child(i), tags);
    }
}

} // namespace

TEST(Hold, FreezesTheReadoutsWhileThePhoneMovesAndASecondTapReleases) {
    ScratchDir dir;
    // The pose changes to 30 degrees (sin 30° = 0.5) while the reading is held, so a readout that
    // still followed the phone would differ from the one before.
    WriteFile(dir / "script.txt", "1.0 tap holdButton\n1.2 pose 0 -0.5 -0.8660254\n2.5 tap holdButton\n");
    const auto trace = TraceOf(dir, "--script " + (dir / "script.txt").string() + " --duration 3.5" + kPose);
    const nlohmann::json& before = At(trace, 1.0);
    EXPECT_EQ(before["held"], false);
    // Just after the hold, well after the move, and in the frame of the releasing tap, whose
    // effect shows only later.
    for (const double t : {1.1, 1.8, 2.5}) {
        EXPECT_EQ(At(trace, t)["held"], true) << t;
        EXPECT_EQ(At(trace, t)["texts"], before["texts"]) << t;
        EXPECT_EQ(At(trace, t)["angles"], before["angles"]) << t;
    }
    EXPECT_EQ(trace.back()["held"], false);
    // One second after the release the readout has caught up with the pose set during the hold.
    EXPECT_EQ(trace.back()["texts"]["vertical"], "30.0°");
}

// Noise of 0.01 g a sample scatters the averaged reading by about 0.1°: beyond the last of
// one decimal's digits. A still phone's reading does not move at all.
TEST(Hold, ANoisyReadingShowsItsUncertaintyBesideTheReadoutsAndAStillOneDoesNot) {
    ScratchDir dir;
    const auto noisy = TraceOf(dir, "--duration 2.5 --sensor-noise 0.01" + std::string(kPose));
    const nlohmann::json& last = noisy.back();
    for (const char* angle : {"vertical", "horizontal", "center"}) {
        const std::string shown = last["uncertainty"][angle];
        EXPECT_TRUE(shown.starts_with("±")) << angle << ": " << shown;
        EXPECT_GT(last["spread"][angle].get<double>(), 0.05) << angle;
        EXPECT_EQ(last["texts"][angle].get<std::string>().find("±"), std::string::npos) << "the readout's own text";
    }
    // The same pose and duration without noise, so any spread left would come from the averaging
    // itself.
    const auto still = TraceOf(dir, "--duration 2.5" + std::string(kPose));
    for (const char* angle : {"vertical", "horizontal", "center"}) {
        EXPECT_EQ(still.back()["uncertainty"][angle], "") << angle;
        EXPECT_LT(still.back()["spread"][angle].get<double>(), 1e-4) << angle;
    }
}

TEST(Hold, SpaceAndTheVolumeKeysHoldExceptWhileAFieldHasTheKeyboard) {
    LevelApp app;
    app.Start();
    Platform::Input& input = app.engine.GetInput();
    // Each key flips the state, so the three leave it held, released and held again; the last
    // state is what the next part needs.
    for (const Platform::Key key : {Platform::Key::Space, Platform::Key::VolumeUp, Platform::Key::VolumeDown}) {
        const bool was = ReadingHold::IsHeld();
        input.PushKeyDown(key);
        app.Step();
        EXPECT_NE(ReadingHold::IsHeld(), was) << static_cast<int>(key);
    }
    ASSERT_TRUE(ReadingHold::IsHeld());
    // With the keyboard requested, the same key must leave the hold alone.
    input.RequestKeyboard(true);
    input.PushKeyDown(Platform::Key::Space);
    app.Step();
    EXPECT_TRUE(ReadingHold::IsHeld()) << "a space typed into a note";
}

TEST(Hold, AHeldReadingIsSavedAsHeldAndItsCardSaysSo) {
    LevelApp app({0.035f, -0.06f, -0.9976f});
    app.Start();
    // Accepts through the popup component instead of its button; the run before it gives the popup
    // time to open, the run after it time to finish.
    const auto save = [&app] {
        app.Tap("saveButton");
        app.Run(0.6);
        app.engine.Find("save")->GetComponent<SavePopup>()->AcceptSave();
        app.Run(0.8);
    };
    save();
    app.Tap("holdButton");
    // Taken from the record saved just before the hold, with the pose unchanged, so it equals the
    // reading that the hold froze.
    const float held = SaveManager::Records().front()->var1;
    // Moves the phone after the hold, so a save that used the live reading would store about 30
    // degrees.
    app.SetPose({0, -0.5f, -0.8660254f});
    app.Run(1.0);
    app.Tap("saveButton");
    app.Run(0.6);
    EXPECT_TRUE(app.Object("save", "HeldTag").ActiveInHierarchy()) << "the popup's card";
    app.engine.Find("save")->GetComponent<SavePopup>()->AcceptSave();
    app.Run(0.8);
    ASSERT_EQ(SaveManager::Records().size(), 2u);
    // The newest record comes first: index 0 was saved during the hold, index 1 before it.
    EXPECT_TRUE(SaveManager::Records()[0]->held);
    EXPECT_FALSE(SaveManager::Records()[1]->held);
    EXPECT_EQ(SaveManager::Records()[0]->var1, held) << "the held reading, not the pose now";

    app.Tap("clipboardButton");
    app.Run(1.0);
    std::vector<bool> tags;
    CollectTags(*app.engine.Find("clipboard"), tags);
    // Two entries mean that both cards are shown, and both being true means that one shows its tag
    // and the other hides it.
    EXPECT_EQ(tags, (std::vector<bool>{true, true}));
}
