/*
 * Edits a line or block of UTF-8 text while the field has the focus. Selection starts the editing;
 * then OnUpdateSelected applies each frame's text edits at the caret, and LateUpdate copies the
 * result to the label and scrolls it. The caret is a byte offset into the text, while the public
 * positions and the limit count characters. Text still being composed is held apart and only
 * spliced into what the label shows. The label's caret stops serve both to place the caret at a
 * press and to keep it in view.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::UI {

namespace {

void ReportMalformed(const GameObject& object) {
    Log::Warning("Text field \"" + object.Name() + "\": replaced malformed UTF-8 with U+FFFD");
}

} // namespace

double InputField::Now() const { return GetEngine().GetTime().UnscaledTime(); }

Utf8::Sanitized InputField::Clean(std::string_view value) const {
    return MultiLine ? Utf8::SanitizeText(value) : Utf8::SanitizeLine(value);
}

void InputField::Assign(std::string_view value, bool notify) {
    Utf8::Sanitized clean = Clean(value);
    if (clean.malformed) {
        ReportMalformed(GetGameObject());
    }
    if (CharacterLimit > 0) {
        clean.text.resize(Utf8::OffsetOf(clean.text, static_cast<size_t>(CharacterLimit)));
    }
    // Compared after cleaning and cutting, so with a limit of 3, setting "abcdef" over "abc"
    // changes nothing and fires nothing.
    if (clean.text == text) {
        return;
    }
    text = std::move(clean.text);
    caret = std::min(caret, text.size());
    if (notify) {
        OnValueChanged.Fire(text);
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || focused) {
        return;
    }
    EventSystem* system = EventSystem::Of(GetEngine());
    // With an event system present, editing starts only once the field is the selected object. The
    // nested call from OnSelect finds it selected and goes on below.
    if (system && system->CurrentSelectedGameObject() != &GetGameObject()) {
        system->SetSelectedGameObject(&GetGameObject()); // its OnSelect comes back here
        return;
    }
    focused = true;
    sawKeyboard = false;
    caret = text.size();
    GetEngine().GetInput().RequestKeyboard(true);
    RestartBlink();
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the callback, so a handler of OnEndEdit that deselects or deactivates the
    // field does not end the editing a second time.
    focused = false;
    composition.clear(); // a keyboard that goes away commits nothing more
    GetEngine().GetInput().RequestKeyboard(false);
    OnEndEdit.Fire(text);
}

int InputField::CaretPosition() const {
    return static_cast<int>(Utf8::Length(std::string_view(text).substr(0, caret)));
}

void InputField::SetCaretPosition(int characters) {
    caret = Utf8::OffsetOf(text, static_cast<size_t>(std::max(0, characters)));
    RestartBlink();
}

bool InputField::CaretVisible() const {
    if (!focused) {
        return false;
    }
    if (CaretBlinkRate <= 0.0f) {
        return true;
    }
    // Even half periods show the caret, odd ones hide it. At a rate of 0.85, 0.5 seconds after a
    // restart gives 0.85, so shown; 0.7 seconds gives 1.19, so hidden.
    const double halfPeriods = (Now() - blinkStart) * static_cast<double>(CaretBlinkRate) * 2.0;
    return static_cast<long>(std::floor(halfPeriods)) % 2 == 0;
}

void InputField::RestartBlink() { blinkStart = Now(); }

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // The editing ends first, so OnEndEdit fires before the base class handles the loss of the
    // selection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!focused) {
        ActivateInputField(); // a field that kept the selection after its editing ended
    }
    // A field that could not take the focus, such as one that is not interactable, keeps its caret
    // where it was.
    if (focused) {
        PlaceCaretAt(eventData.Position);
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField(); // a group above it was locked
        return;
    }
    const Input& input = GetEngine().GetInput();
    // Only a keyboard that was seen and then went away ends the editing. One that has not appeared
    // yet, or never does, leaves the field focused.
    if (input.KeyboardVisible()) {
        sawKeyboard = true;
    } else if (sawKeyboard) {
        DeactivateInputField(); // the user closed the on-screen keyboard
        return;
    }
    for (const TextEdit& edit : input.TextEdits()) {
        // Enter or a callback may end the editing partway through the batch; the edits after it
        // are dropped.
        if (focused) {
            Apply(edit);
        }
    }
    // Marks the keys as taken, so the event system does not also send arrows as moves or Enter as
    // a submit. This holds in the frame where Enter ends the editing too.
    eventData.Use();
}

// A key or committed text discards the composition. A new composition replaces the previous one
// whole, and neither changes the text nor fires OnValueChanged.
void InputField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
    case TextEdit::Kind::Key:
        composition.clear();
        HandleKey(edit.key);
        break;
    case TextEdit::Kind::Text:
        composition.clear();
        Insert(edit.text);
        break;
    case TextEdit::Kind::Composition:
        composition = Clean(edit.text).text;
        RestartBlink();
        break;
    }
}

void InputField::Insert(std::string_view typed) {
    Utf8::Sanitized clean = Clean(typed);
    if (clean.malformed) {
        ReportMalformed(GetGameObject());
    }
    if (CharacterLimit > 0) {
        // With a limit of 10 and 8 characters present, 2 more fit. The min keeps the unsigned
        // subtraction from wrapping when the text is already longer than a limit lowered since.
        const size_t room = static_cast<size_t>(CharacterLimit) - std::min<size_t>(Utf8::Length(text), CharacterLimit);
        clean.text.resize(Utf8::OffsetOf(clean.text, room));
    }
    if (clean.text.empty()) {
        return;
    }
    text.insert(caret, clean.text);
    caret += clean.text.size();
    Edited();
}

void InputField::HandleKey(Key key) {
    switch (key) {
    case Key::Backspace:
        if (caret > 0) {
            // Steps back a whole code point, not a byte: after a two-byte letter, both bytes go.
            const size_t start = Utf8::Previous(text, caret);
            text.erase(start, caret - start);
            caret = start;
            Edited();
        }
        break;
    case Key::Delete:
        if (caret < text.size()) {
            text.erase(caret, Utf8::Next(text, caret) - caret);
            Edited();
        }
        break;
    case Key::Left:
        caret = Utf8::Previous(text, caret);
        break;
    case Key::Right:
        caret = Utf8::Next(text, caret);
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = text.size();
        break;
    case Key::Enter:
        if (MultiLine) {
            // Insert applies the character limit to the line feed as well, and restarts the blink
            // through Edited.
            Insert("\n");
            return;
        }
        // OnSubmit fires while the field is still focused; OnEndEdit follows from the
        // deactivation.
        OnSubmit.Fire(text);
        DeactivateInputField();
        break;
    default:
        return;
    }
    RestartBlink();
}

void InputField::Edited() {
    RestartBlink();
    OnValueChanged.Fire(text);
}

void InputField::PlaceCaretAt(Vector2 screen) {
    const TextBase* label = TextComponent.Get();
    if (!label || label->CaretStops().empty()) {
        return;
    }
    const Vector2 at = label->GetRectTransform().ScreenToLocal(screen);
    // The nearest stop on the line tapped (or the nearest line), then across it.
    const auto distance = [at](const TextBase::CaretStop& s) {
        // Local y points up, so top is the larger value. The distance is 0 within the line's
        // height; for a line from 0 to 20, a press at 25 gives 5.
        const float dy = at.y > s.top ? at.y - s.top : (at.y < s.bottom ? s.bottom - at.y : 0.0f);
        // Pairs compare their first part first, so a far stop on the pressed line beats a near one
        // on another line.
        return std::pair{dy, std::abs(s.x - at.x)};
    };
    const auto& stops = label->CaretStops();
    const auto nearest = std::min_element(stops.begin(), stops.end(),
                                          [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    // The stops may describe a longer text than the present one, so the offset is held to the
    // text's end.
    caret = std::min(nearest->offset, text.size());
    RestartBlink();
}

void InputField::OnDisable() {
    // Disabling ends the editing as well, which withdraws the keyboard request and fires
    // OnEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (TextBase* label = TextComponent.Get()) {
        // Built in a copy, so the text stays as it was. With "abc", the caret at 1 and "XY" being
        // composed, the label shows "aXYbc" and CaretOffset is 3.
        label->SetText(composition.empty() ? text : std::string(text).insert(caret, composition));
        label->RecordCaretStops = true;
        // A multi-line field wraps and scrolls from its top; one line scrolls sideways.
        label->Wrap = MultiLine;
        label->VerticalAlign = MultiLine ? VerticalAlignment::Top : VerticalAlignment::Middle;
        KeepCaretInView();
    }
    if (Graphic* placeholder = Placeholder.Get()) {
        placeholder->SetEnabled(text.empty() && composition.empty());
    }
}

// Scrolls the label by what the last draw showed of the caret's place: a single line across, a
// wrapped text up and down, so the caret's line stays in view.
void InputField::KeepCaretInView() {
    TextBase& label = *TextComponent;
    if (!focused) {
        label.ScrollX = 0.0f;
        label.ScrollY = 0.0f;
        return;
    }
    const auto& stops = label.CaretStops();
    // The stops may lag behind an edit. When none matches the caret's offset, the scroll stays as
    // it is until a later call finds one.
    const auto stop =
        std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.offset == CaretOffset(); });
    if (stop == stops.end()) {
        return;
    }
    const Rect area = label.GetRectTransform().GetRect();
    if (MultiLine) {
        if (stop->top > area.YMax()) {
            label.ScrollY -= stop->top - area.YMax();
        } else if (stop->bottom < area.YMin()) {
            label.ScrollY += area.YMin() - stop->bottom;
        }
        // Limits the scroll to the part that overflows: a text 250 high in an area of 200 scrolls
        // at most 50, and one that fits does not scroll.
        label.ScrollY = std::clamp(label.ScrollY, 0.0f, std::max(0.0f, label.TextHeight() - area.height));
        return;
    }
    // Moves just far enough to bring the caret to the edge it passed: with the right edge at 100
    // and the caret at 112, the scroll grows by 12.
    if (stop->x > area.XMax()) {
        label.ScrollX += stop->x - area.XMax();
    } else if (stop->x < area.XMin()) {
        label.ScrollX -= area.XMin() - stop->x;
    }
    label.ScrollX = std::clamp(label.ScrollX, 0.0f, std::max(0.0f, label.TextWidth() - area.width));
}

} // namespace Platform::UI
