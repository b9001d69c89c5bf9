/*
 * Translates one SDL event at a time into calls on Input, reporting whether anything was pushed.
 * Mouse positions come in window coordinates and touches as fractions of the window; both are
 * scaled with the sizes last given to SetGeometry, which therefore has to be called again whenever
 * the window changes size. Between events it remembers whether the left button is down and which
 * pointer id each finger holds, so that a press, its moves and its release reach Input as one
 * pointer.
 */
#include "platform/backends/native/SdlInput.h"

#include <algorithm>
#include <optional>

namespace Platform {

namespace {

// Touch ids start one above this, so a finger is never mistaken for the mouse.
constexpr int kMousePointer = 0;

// Matches keycodes, which follow the user's keyboard layout rather than physical key positions.
// Keys without a counterpart give nullopt, and Translate then ignores the press.
std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_r:
        return Key::R;
    case SDLK_l:
        return Key::L;
    case SDLK_t:
        return Key::T;
    case SDLK_e:
        return Key::E;
    case SDLK_f:
        return Key::F;
    case SDLK_VOLUMEUP:
        return Key::VolumeUp;
    case SDLK_VOLUMEDOWN:
        return Key::VolumeDown;
    default:
        return std::nullopt;
    }
}

// Keys whose every press turns something on or off, so that a repeat would undo the press.
bool IsToggle(Key key) {
    // Other keys, such as the arrows and Backspace, keep repeating while held.
    return key == Key::Back || key == Key::Space || key == Key::VolumeUp || key == Key::VolumeDown;
}

} // namespace

void SdlInput::SetGeometry(int windowW, int windowH, int pixelW, int pixelH) {
    // Sizes of zero or less become 1, because FromWindow divides by the window's size.
    windowWidth = windowW > 0 ? windowW : 1;
    windowHeight = windowH > 0 ? windowH : 1;
    pixelWidth = pixelW > 0 ? pixelW : 1;
    pixelHeight = pixelH > 0 ? pixelH : 1;
}

Vector2 SdlInput::FromWindow(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    const float sy = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    // With an 800 x 600 window of 1600 x 1200 pixels, a click at (100, 50) becomes (200, 1100):
    // both axes double, then y is measured from the bottom.
    return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy};
}

Vector2 SdlInput::FromNormalized(float x, float y) const {
    // SDL measures touches from the top-left corner, so y = 0.25 on a drawable 1200 pixels high
    // becomes 900.
    return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
}

int SdlInput::PointerIdFor(SDL_FingerID finger) {
    const auto it = fingers.find(finger);
    if (it != fingers.end()) {
        return it->second;
    }
    // A new finger takes the lowest id not in use: if fingers 1 and 2 are down and the first
    // lifts, the next touch is 1 again while the second keeps its id.
    int id = kMousePointer + 1;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers[finger] = id;
    return id;
}

bool SdlInput::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        // The mouse's back button is the back key, as a browser takes it.
        if (event.button.button == SDL_BUTTON_X1) {
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PushKeyDown(Key::Back);
            }
            // The release pushes nothing, so it does not count as input.
            return event.type == SDL_MOUSEBUTTONDOWN;
        }
        if (event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        // Kept for the motion case, which passes moves on only during a press; plain hovering is
        // dropped.
        mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        input.PushPointer({kMousePointer, mouseDown ? PointerPhase::Down : PointerPhase::Up,
                           FromWindow(event.button.x, event.button.y)});
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) {
            return false;
        }
        input.PushPointer({kMousePointer, PointerPhase::Move, FromWindow(event.motion.x, event.motion.y)});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Looked up before the erase below, so that the release still carries the id its press
        // had.
        const int id = PointerIdFor(event.tfinger.fingerId);
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        if (event.type == SDL_FINGERUP) {
            // Frees the id for the next finger and keeps the map down to the fingers still
            // touching.
            fingers.erase(event.tfinger.fingerId);
        }
        input.PushPointer({id, phase, FromNormalized(event.tfinger.x, event.tfinger.y)});
        return true;
    }
    case SDL_KEYDOWN: {
        const std::optional<Key> key = KeyFor(event.key.keysym.sym);
        // A held back key must not count as the second press that quits, nor a held hold key
        // as a release.
        if (!key || (event.key.repeat && IsToggle(*key))) {
            return false;
        }
        input.PushKeyDown(*key);
        return true;
    }
    case SDL_TEXTINPUT:
        // Text comes apart from key presses, so typing a letter that also has a Key, such as R,
        // can push both.
        input.PushText(event.text.text);
        return true;
    case SDL_TEXTEDITING:
        input.PushComposition(event.edit.text);
        return true;
    // Key releases end up here too: Input hears only of presses from this class.
    default:
        return false;
    }
}

} // namespace Platform
