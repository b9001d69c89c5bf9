/*
 * Drives a text field through the engine's input queue and checks its text, caret, focus,
 * scrolling and the notifications it sends. Type and Keys queue input and run one frame, in which
 * the field applies it; the listeners added by the fixture collect what the field reports. Draw
 * matters for the tests of position: a tap finds its character, and the field its scroll, from
 * where the last drawing put the text. Those tests therefore alternate draws and frames in a fixed
 * order.
 */
#include "UiTestSupport.h"

#include "platform/core/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextBase.h"

using namespace Platform;
using namespace Platform::UI;
using UiTest::RecordingCanvas;
using UiTest::UiFixture;

namespace {

// Holds a field and a button as somewhere else to tap, with a record of the field's three
// notifications.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        engine.Build([&] {
            field = &DefaultControls::CreateInputField(*root, "note", "Note");
            background = &DefaultControls::CreateButton(*root, "background", "Close");
            // Keeps the button clear of the field, so that a tap on its centre does not hit the
            // field.
            RectTransform::Of(background->GetGameObject()).SetAnchoredPosition({0, -400});
            // The engine's teardown ends the editing once more, after this fixture's own fields.
            field->OnValueChanged.Add(this, [h = heard](const std::string& t) { h->changes.push_back(t); });
            field->OnEndEdit.Add(this, [h = heard](const std::string& t) { h->ended.push_back(t); });
            field->OnSubmit.Add(this, [h = heard](const std::string& t) { h->submitted.push_back(t); });
        });
    }

    void Type(const std::string& text) {
        engine.GetInput().PushText(text);
        Frame();
    }
    // Queues all the keys before running a single frame, so they must take effect in the order
    // given, not one for each frame.
    void Keys(std::initializer_list<Key> keys) {
        for (Key k : keys) {
            engine.GetInput().PushKeyDown(k);
        }
        Frame();
    }
    // The surface is thrown away; what counts is the layout the label keeps from being drawn, such
    // as its caret stops.
    void Draw() {
        RecordingCanvas surface;
        canvas->Draw(surface);
    }

    struct Heard {
        std::vector<std::string> changes, ended, submitted;
    };
    // Each listener holds its own share of this record, so it stays valid for a notification sent
    // after the fixture's members are gone. It must be declared before the three references below,
    // which are bound to its contents.
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::vector<std::string>& changes = heard->changes;
    std::vector<std::string>& ended = heard->ended;
    std::vector<std::string>& submitted = heard->submitted;
    InputField* field = nullptr;
    Button* background = nullptr;
};

} // namespace

TEST_F(InputFieldTest, ATapFocusesTheFieldAndAsksForTheKeyboard) {
    EXPECT_FALSE(field->IsFocused());
    Tap(Center(*field));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(events->CurrentSelectedGameObject(), &field->GetGameObject());
    EXPECT_TRUE(engine.GetInput().KeyboardRequested());

    Tap(Center(*background));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(engine.GetInput().KeyboardRequested());
    EXPECT_EQ(events->CurrentSelectedGameObject(), &background->GetGameObject());
    // Ending the editing is reported once even though nothing was typed, with the empty text.
    EXPECT_EQ(ended, (std::vector<std::string>{""}));
}

TEST_F(InputFieldTest, TypedTextGoesInAtTheCaretAndTheEditingKeysWork) {
    field->ActivateInputField();
    Type("Helo");
    // Moves the caret from 4 to 3, so the next letter goes between "l" and "o" and leaves the
    // caret at 4.
    Keys({Key::Left});
    Type("l");
    EXPECT_EQ(field->GetText(), "Hello");
    EXPECT_EQ(field->CaretPosition(), 4);
    // End and Backspace turn "Hello" into "Hell", then Home and Delete take the "H". The caret
    // stays at the start, where the next text goes in.
    Keys({Key::End, Key::Backspace, Key::Home, Key::Delete});
    EXPECT_EQ(field->GetText(), "ell");
    Type("Zoë, ");
    // The caret is after "Zoë, "; two steps left pass the space and the comma and put it right
    // behind the ë.
    Keys({Key::Left, Key::Left, Key::Backspace}); // removes the two-byte ë whole
    EXPECT_EQ(field->GetText(), "Zo, ell");
    EXPECT_EQ(changes.back(), "Zo, ell");

    // In a field of one line Enter adds nothing to the text: it submits, and also ends the
    // editing, so both notifications come.
    Keys({Key::Enter});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"Zo, ell"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo, ell"}));
    // The field is no longer focused, so typed text does not reach it.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "Zo, ell");

    Tap(Center(*field)); // still selected: a tap starts the editing again
    Type("!");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Zo, ell!");
}

// Keys, typed text and a phone keyboard's compositions, each frame's in the order they came.
TEST_F(InputFieldTest, EditsApplyInTheirOrderAndOnlyCommittedTextIsKept) {
    const auto key = [](Key k) { return TextEdit{TextEdit::Kind::Key, k, {}}; };
    // The key here only fills the place: the loop below reads it for edits of the Key kind alone.
    const auto typed = [](std::string t) { return TextEdit{TextEdit::Kind::Text, Key::Enter, std::move(t)}; };
    const auto composing = [](std::string t) {
        return TextEdit{TextEdit::Kind::Composition, Key::Enter, std::move(t)};
    };
    struct Case {
        const char* name;
        std::vector<std::vector<TextEdit>> frames;
        std::string text;  // what the field holds
        std::string shown; // what its label shows
    };
    // Each inner list is one frame's input, and every case starts from "1" with the caret behind
    // it. A new composition replaces the one before, and committed text takes the composition's
    // place, so "k", "ki", "kit" and a typed "kit" leave "1kit" with a single "kit".
    const std::vector<Case> cases{
        {"Enter, then a digit, in one frame", {{key(Key::Enter), typed("2")}}, "1\n2", "1\n2"},
        {"a backspace between two pieces of text", {{typed("ab"), key(Key::Backspace), typed("c")}}, "1ac", "1ac"},
        {"a word composed letter by letter, then committed",
         {{composing("k")}, {composing("ki")}, {composing("kit")}, {typed("kit")}},
         "1kit",
         "1kit"},
        {"a correction inside the composed word",
         {{composing("kut")}, {composing("kit"), typed("kit")}},
         "1kit",
         "1kit"},
        {"a composition dropped", {{composing("ki")}, {composing("")}}, "1", "1"},
        {"a composition shows at the caret but is not the text yet", {{key(Key::Home), composing("ż")}}, "1", "ż1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes Enter insert a line break; in a field of one line it would end the editing.
        field->MultiLine = true;
        field->SetTextWithoutNotify("1");
        field->ActivateInputField();
        for (const auto& frame : c.frames) {
            for (const TextEdit& edit : frame) {
                if (edit.kind == TextEdit::Kind::Key) {
                    engine.GetInput().PushKeyDown(edit.key);
                } else if (edit.kind == TextEdit::Kind::Text) {
                    engine.GetInput().PushText(edit.text);
                } else {
                    engine.GetInput().PushComposition(edit.text);
                }
            }
            Frame();
        }
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->TextComponent->GetText(), c.shown);
        // For the last case this turns the label from "ż1" back to "1", as the composition was
        // never part of the text.
        field->DeactivateInputField();
        Frame();
        EXPECT_EQ(field->TextComponent->GetText(), c.text) << "what was being composed goes with the editing";
    }
}

TEST_F(InputFieldTest, TheTextStaysOneLineOfValidUtf8WithinTheLimit) {
    struct Case {
        const char* name;
        std::string typed;
        int limit;
        std::string expected;
        bool logged;
    };
    // A limit of 0 means none. The byte ff never occurs in UTF-8 and c3 starts a sequence that
    // does not go on, so each becomes one U+FFFD; likewise c0 can't start a character and af can't
    // stand alone. "Zoë" is three characters but four bytes, and fits a limit of 3.
    const std::vector<Case> cases{
        {"control characters are dropped", "a\nb\tc\x7f", 0, "abc", false},
        {"a malformed sequence becomes U+FFFD", "ok\xff\xc3", 0, "ok\xEF\xBF\xBD\xEF\xBF\xBD", true},
        {"an overlong encoding is malformed", "\xc0\xaf", 0, "\xEF\xBF\xBD\xEF\xBF\xBD", true},
        {"the limit counts characters", "Zoë Smith", 3, "Zoë", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetTextWithoutNotify("");
        field->CharacterLimit = c.limit;
        field->ActivateInputField();
        // Made anew for each case, so a message from an earlier case can't satisfy or spoil this
        // one's check.
        LogCapture log;
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.expected);
        EXPECT_EQ(log.Contains("malformed UTF-8"), c.logged);
        field->DeactivateInputField();

        // Replaces the whole content, so the same expected text holds although the field already
        // had it.
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.expected) << "the same rules for text set by code";
    }
}

TEST_F(InputFieldTest, ClosingTheOnScreenKeyboardEndsTheEditing) {
    Tap(Center(*field));
    Type("x"); // a desktop has no on-screen keyboard: the field stays focused
    EXPECT_TRUE(field->IsFocused());

    engine.GetInput().SetKeyboardVisible(true);
    // The field must see the keyboard shown in one frame and hidden in a later one. It is that
    // change which ends the editing, not the mere absence of a keyboard, as the typing above
    // shows.
    Frame();
    engine.GetInput().SetKeyboardVisible(false);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(engine.GetInput().KeyboardRequested());
}

TEST_F(InputFieldTest, ATapPutsTheCaretWhereTheLastDrawShowedTheText) {
    field->SetText("abcdef");
    Tap(Center(*field));
    // The tap that follows is matched against this drawing, so it has to come after the text is
    // set.
    Draw();
    // Characters are 22 pixels wide; the text starts at the field's left edge plus its inset.
    const float left = RectTransform::Of(field->TextComponent->GetGameObject()).ScreenRect().x;
    // 49 pixels into the text. The nearest gap between characters is at 44, after "ab", and the
    // next is at 66, so the caret goes to 2.
    Tap({left + 22 * 2 + 5, Center(*field).y});
    EXPECT_EQ(field->CaretPosition(), 2);
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    Tap(Center(*field));
    // 40 characters of 22 pixels make 880, far more than the field's width.
    Type(std::string(40, 'w'));
    // The first draw lays out the text, the frame scrolls to the caret by that layout, and the
    // second draw brings the caret stops up to date for the check below.
    Draw();
    Frame();
    Draw();
    const TextBase& label = *field->TextComponent;
    const Rect area = RectTransform::Of(label.GetGameObject()).GetRect();
    EXPECT_GT(label.ScrollX, 0.0f);
    // The caret is behind the last letter, so the field scrolls just far enough to put that stop
    // on its right edge.
    EXPECT_NEAR(label.CaretStops().back().x, area.XMax(), 1e-3f);

    Keys({Key::Home});
    Draw();
    Frame();
    EXPECT_EQ(label.ScrollX, 0.0f);
}

TEST_F(InputFieldTest, AMultiLineFieldWrapsAndScrollsToKeepTheCaretsLineInView) {
    field->MultiLine = true;
    Tap(Center(*field));
    std::string words;
    for (int i = 0; i < 20; ++i) {
        words += "wwww "; // five 22-pixel characters: five words to a 547-pixel line
    }
    Type(words);
    Draw();
    Frame();
    Draw();
    const TextBase& label = *field->TextComponent;
    const Rect area = RectTransform::Of(label.GetGameObject()).GetRect();
    constexpr float line = 44 * 1.25f;
    // Twenty words at five to a line give four lines of 55 pixels, 220 in all. Five words with
    // their spaces measure 550 pixels, so the space at a line's end may hang over the 547.
    EXPECT_FLOAT_EQ(label.TextHeight(), 4 * line);
    EXPECT_NEAR(label.ScrollY, 4 * line - area.height, 1e-3f) << "the last line at the bottom";
    EXPECT_GE(label.CaretStops().back().bottom, area.YMin() - 1e-3f);

    // The top of the field shows the third line: a tap at its left puts the caret at its start.
    const Rect shown = RectTransform::Of(label.GetGameObject()).ScreenRect();
    // Two lines, 110 pixels, lie above the third; less ScrollY that is how far its top is below
    // the field's top edge, and another half line reaches its middle. Screen y grows upwards,
    // hence the subtraction from YMax.
    Tap({shown.XMin() + 2, shown.YMax() - (2 * line - label.ScrollY) - line / 2});
    // Two full lines of 25 characters come before it, their trailing spaces included.
    EXPECT_EQ(field->CaretPosition(), 2 * 25);

    // The caret is already at the start of its line, so the scroll going back to 0 shows that Home
    // goes to the start of the whole text.
    Keys({Key::Home});
    Draw();
    Frame();
    EXPECT_EQ(label.ScrollY, 0.0f) << "back to the first line";
    // Wrapping is a matter of display: no line breaks have entered the text.
    EXPECT_EQ(field->GetText(), words);
}
