#pragma once

#include "platform/core/AccelerationSample.h"
#include "platform/math/Vector.h"

#include <span>
#include <string>
#include <vector>

namespace Platform {

enum class Key {
    Back,
    Left,
    Right,
    Up,
    Down,
    Enter,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    Space,
    R,
    L,
    T,
    E,
    F,
    VolumeUp,
    VolumeDown
};

enum class PointerPhase { Down, Move, Up, Cancel };

// A finger or the mouse, in screen pixels from the bottom-left corner, y up.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

// One step of typing into a text field, in the order it came: an editing key, committed text,
// or the text a phone keyboard is composing (shown at the caret, replaced by the next
// composition or by the committed text; empty when the composition is dropped).
struct TextEdit {
    enum class Kind { Key, Text, Composition };
    Kind kind = Kind::Text;
    Key key = Key::Enter;
    std::string text; // UTF-8
};

// What the backend delivered for the current frame. Backends push before Engine::Tick; the
// engine clears it at the end of the frame.
class Input {
public:
    std::span<const AccelerationSample> AccelerationEvents() const { return samples; }
    bool GetKeyDown(Key key) const;
    std::span<const Key> KeysDown() const { return keysDown; }
    std::span<const PointerEvent> PointerEvents() const { return pointers; }
    // This frame's keys and typed text in one ordered stream, for text fields.
    std::span<const TextEdit> TextEdits() const { return edits; }

    // The on-screen keyboard as the backend reports it.
    bool KeyboardVisible() const { return keyboardVisible; }
    void SetKeyboardVisible(bool visible) { keyboardVisible = visible; }
    // What the app asks of the on-screen keyboard: shown while a text field has the focus.
    // The backend opens or closes it and reports the outcome through SetKeyboardVisible.
    bool KeyboardRequested() const { return keyboardRequested; }
    void RequestKeyboard(bool shown) { keyboardRequested = shown; }

    void PushSample(const AccelerationSample& sample) { samples.push_back(sample); }
    void PushKeyDown(Key key);
    void PushPointer(const PointerEvent& event) { pointers.push_back(event); }
    void PushText(const std::string& utf8);
    void PushComposition(const std::string& utf8);

    void EndFrame();

private:
    std::vector<AccelerationSample> samples;
    std::vector<Key> keysDown;
    std::vector<PointerEvent> pointers;
    std::vector<TextEdit> edits;
    bool keyboardVisible = false;
    bool keyboardRequested = false;
};

} // namespace Platform
