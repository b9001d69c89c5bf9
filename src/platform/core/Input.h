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

// What the backend delivered for the current frame. Backends push before Engine::Tick; the
// engine clears it at the end of the frame.
class Input {
public:
    std::span<const AccelerationSample> AccelerationEvents() const { return samples; }
    bool GetKeyDown(Key key) const;
    std::span<const Key> KeysDown() const { return keysDown; }
    std::span<const PointerEvent> PointerEvents() const { return pointers; }
    // Text typed this frame, UTF-8.
    const std::string& TextInput() const { return text; }

    // The on-screen keyboard as the backend reports it.
    bool KeyboardVisible() const { return keyboardVisible; }
    void SetKeyboardVisible(bool visible) { keyboardVisible = visible; }
    // What the app asks of the on-screen keyboard: shown while a text field has the focus.
    // The backend opens or closes it and reports the outcome through SetKeyboardVisible.
    bool KeyboardRequested() const { return keyboardRequested; }
    void RequestKeyboard(bool shown) { keyboardRequested = shown; }

    void PushSample(const AccelerationSample& sample) { samples.push_back(sample); }
    void PushKeyDown(Key key) { keysDown.push_back(key); }
    void PushPointer(const PointerEvent& event) { pointers.push_back(event); }
    void PushText(const std::string& utf8) { text += utf8; }

    void EndFrame();

private:
    std::vector<AccelerationSample> samples;
    std::vector<Key> keysDown;
    std::vector<PointerEvent> pointers;
    std::string text;
    bool keyboardVisible = false;
    bool keyboardRequested = false;
};

} // namespace Platform
