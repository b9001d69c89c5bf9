/*
 * Checks a list of options that keeps two values apart: the highlighted entry and the one in
 * force. Select moves the highlight, ConfirmSelection puts it in force and runs the callback, and
 * disabling the list returns the highlight to the value in force. Fill builds the entries from a
 * template and sets the first value. The tests compare the list's own answers with the marks its
 * entries show and with the callbacks received.
 */
#include "ui/SelectOptionListPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBase.h"
#include "ui/SelectOptionPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

// A list on its own object, with entries that show their name and a mark.
class OptionListTest : public ::testing::Test {
protected:
    OptionListTest() {
        engine.Build([&] {
            GameObject& object = engine.CreateObject("picker");
            list = &object.AddComponent<SelectOptionListPanel>();
            list->panelsParent = &object.AddChild("entries");
            // Called with the new object of each entry. It has to supply all three parts, since
            // the tests read the mark and the text back from the entry.
            list->panelTemplate = [](GameObject& entry) {
                auto& panel = entry.AddComponent<SelectOptionPanel>();
                panel.selectedIndicator = &entry.AddChild("mark");
                panel.nameText = &entry.AddComponent<UI::Text>();
                panel.button = &entry.AddComponent<UI::Button>();
            };
        });
        engine.Tick(0.02f);
    }

    void Fill(const std::vector<std::string>& options, const std::string& initial) {
        list->Fill(
            options, [this](const std::string& o) { confirmed.push_back(o); }, initial);
    }
    // The names of the entries whose mark shows, in list order.
    std::vector<std::string> Marked() const {
        std::vector<std::string> names;
        const GameObject& entries = *list->panelsParent;
        for (int i = 0; i < entries.ChildCount(); ++i) {
            const GameObject& entry = entries.Child(i);
            if (entry.ActiveSelf() && entry.Find("mark")->ActiveSelf()) {
                names.push_back(entry.GetComponent<UI::Text>()->GetText());
            }
        }
        return names;
    }

    Engine engine;
    SelectOptionListPanel* list = nullptr;
    std::vector<std::string> confirmed;
};

} // namespace

TEST_F(OptionListTest, AHighlightTakesEffectOnlyWhenConfirmedAndADisabledListDropsIt) {
    Fill({"a", "b", "c"}, "a");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a"}));
    list->Select("c");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(list->Confirmed(), "a");
    EXPECT_TRUE(confirmed.empty());

    // No tick follows: the highlight "c" is dropped in the call that disables the list, and the
    // callback does not run.
    list->GetGameObject().SetActive(false); // its screen closes
    EXPECT_EQ(list->Selected(), "a");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a"}));

    list->GetGameObject().SetActive(true);
    list->ConfirmSelection(); // unchanged: the callback still runs, as the setting is stored again
    list->Select("b");
    list->ConfirmSelection();
    // The "a" comes from confirming the unchanged value and the "b" from the new one. The dropped
    // "c" never reached the callback.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list->Confirmed(), "b");
}

TEST_F(OptionListTest, SelectWithoutNotifyPutsAKnownOptionInForceAndIgnoresAnUnknownOne) {
    Fill({"a", "b"}, "a");
    LogCapture log;
    // An unknown name is logged and leaves the highlight where it was.
    list->SelectWithoutNotify("x");
    EXPECT_EQ(log.Count("List does not contains option:x"), 1);
    EXPECT_EQ(list->Selected(), "a");
    list->SelectWithoutNotify("b");
    EXPECT_EQ(list->Confirmed(), "b");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(OptionListTest, ARefillReplacesTheEntriesAndLeavesARepeatedNameOut) {
    Fill({"a", "b", "c"}, "b");
    LogCapture log;
    Fill({"x", "y", "x"}, "y");
    // Without this frame the three old entries could still be among the children, and the count
    // below would not be 2.
    engine.Tick(0.02f); // the old entries go at the end of the frame
    EXPECT_EQ(list->Options(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list->panelsParent->ChildCount(), 2);
    // Entries are numbered by position, starting again at 0 for the refill, so "y" is option.1.
    // The second "x" is left out and gets no entry.
    EXPECT_EQ(list->panelsParent->Child(1).Name(), "option.1");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"y"}));
    EXPECT_TRUE(log.Contains("repeated option \"x\""));
}
