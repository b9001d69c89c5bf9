/*
 * Each test starts with a running app whose save panel has had half a second to open, then calls
 * the popup's methods directly and judges them by the stored records and by whether the "save"
 * object is still active.
 */
#include "LevelApp.h"

#include "platform/ui/EventSystem.h"
#include "records/SaveManager.h"
#include "records/SavePopup.h"
#include "ui/MenuController.h"

#include <gtest/gtest.h>

// The save popup in the app, where the runner cannot reach: the on-screen keyboard and repeated
// confirms.
namespace {

class SavePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Start();
        MenuController::Instance->openSavePanel();
        app.Run(0.5);
        popup = app.engine.Find("save")->GetComponent<SavePopup>();
        ASSERT_NE(popup, nullptr);
    }
    bool Open() const { return app.engine.Find("save")->ActiveSelf(); }

    LevelApp app;
    SavePopup* popup = nullptr;
};

} // namespace

TEST_F(SavePopupTest, StoresOnePerOpening) {
    popup->AcceptSave();
    // No frame runs between the two calls, so the second arrives before the popup has had time to
    // close.
    popup->AcceptSave();
    EXPECT_EQ(SaveManager::Records().size(), 1u);
    app.Run(0.6);
    EXPECT_FALSE(Open());
    MenuController::Instance->openSavePanel();
    app.Run(0.5);
    popup->AcceptSave();
    EXPECT_EQ(SaveManager::Records().size(), 2u) << "a new opening allows a new save";
}

TEST_F(SavePopupTest, ABackdropTapThatOnlyDismissedTheKeyboardKeepsThePopup) {
    Platform::Input& input = app.engine.GetInput();
    // The order matters: one frame sees the keyboard up, the background is selected, and the next
    // frame sees the keyboard gone before TryClose asks.
    input.SetKeyboardVisible(true);
    app.Step();
    Platform::UI::EventSystem::Of(app.engine)->SetSelectedGameObject(popup->background);
    input.SetKeyboardVisible(false);
    app.Step();
    popup->TryClose();
    app.Run(0.6);
    EXPECT_TRUE(Open()) << "the tap only closed the keyboard";
    popup->TryClose();
    app.Run(0.6);
    EXPECT_FALSE(Open()) << "the next tap closes it";
    EXPECT_TRUE(SaveManager::Records().empty());
}
