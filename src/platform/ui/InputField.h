#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Input.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace Platform::UI {

class Text;

// A text entry. Selecting it (a tap, or ActivateInputField) gives it the focus: the
// backend's typed text goes in at the caret, the editing keys work, and the on-screen keyboard
// is asked for. Enter, a tap elsewhere, or the user closing the on-screen keyboard ends the
// editing. The text is always valid UTF-8 without control characters; a multi-line field keeps
// line feeds, wraps its text, and Enter starts a new line instead of ending the editing.
class InputField : public Selectable, public IUpdateSelectedHandler {
public:
    // Shows the text, scrolled to keep the caret in view: on one line, or wrapped when MultiLine.
    Ref<Text> TextComponent;
    // Shown while the text is empty.
    Ref<Graphic> Placeholder;
    // In characters (code points); 0 for none.
    int CharacterLimit = 0;
    bool MultiLine = false;
    // Blinks per second of the caret.
    float CaretBlinkRate = 0.85f;

    CallbackList<const std::string&> OnValueChanged;
    // When the editing ends, however it ends.
    CallbackList<const std::string&> OnEndEdit;
    // When Enter ends the editing.
    CallbackList<const std::string&> OnSubmit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

    bool IsFocused() const { return focused; }
    // Selects the field and starts editing.
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start.
    int CaretPosition() const;
    void SetCaretPosition(int characters);
    bool CaretVisible() const;
    // The caret as a byte offset into the shown text, which holds the text a phone keyboard is
    // composing at the caret (not yet part of GetText).
    size_t CaretOffset() const { return caret + composition.size(); }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Assign(std::string_view value, bool notify);
    void Apply(const TextEdit& edit);
    void Insert(std::string_view typed);
    void HandleKey(Key key);
    void Edited();
    Utf8::Sanitized Clean(std::string_view value) const;
    void PlaceCaretAt(Vector2 screen);
    void KeepCaretInView();
    void RestartBlink();
    double Now() const;

    std::string text;
    size_t caret = 0;
    std::string composition;
    bool focused = false;
    bool sawKeyboard = false;
    double blinkStart = 0.0;
};

} // namespace Platform::UI
