/*
 * Turns taps and keys into toggles of the shared hold state and mirrors that state in the button's
 * look. Neither input changes the look itself: the update compares the hold state with the one
 * last shown and repaints on a difference, so a hold changed elsewhere shows too.
 */
#include "ui/HoldButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "sensing/ReadingHold.h"
#include "ui/MenuController.h"

#include <algorithm>

void HoldButton::Start() {
    if (button) {
        button->OnClick.Remove(this);
        button->OnClick.Add(this, [] { ReadingHold::Toggle(); });
    }
    Show(ReadingHold::IsHeld());
}

void HoldButton::OnDestroy() {
    if (button) {
        button->OnClick.Remove(this);
    }
}

void HoldButton::Update() {
    if (KeyPressed()) {
        // Toggled before the comparison below, so a key press shows in the same frame.
        ReadingHold::Toggle();
    }
    if (ReadingHold::IsHeld() != shownHeld) {
        Show(ReadingHold::IsHeld());
    }
}

bool HoldButton::KeyPressed() const {
    const Platform::Input& input = GetEngine().GetInput();
    // A space typed into a note is a word's end, and a key behind a screen would change what
    // cannot be seen.
    const MenuController* menu = MenuController::Instance.Get();
    if (input.KeyboardRequested() || (menu && !menu->openedScreensStack.empty())) {
        return false;
    }
    const auto keys = input.KeysDown();
    // Several of these keys going down in one frame count as one press; toggling for each would
    // let two cancel out.
    return std::any_of(keys.begin(), keys.end(), [](Platform::Key key) {
        return key == Platform::Key::Space || key == Platform::Key::VolumeUp || key == Platform::Key::VolumeDown;
    });
}

void HoldButton::Show(bool held) {
    // Recorded even if no graphic is set, or the update would call this again each frame.
    shownHeld = held;
    if (face) {
        face->SetColor(held ? heldFace : liveFace);
    }
    if (glyph) {
        glyph->SetColor(held ? heldGlyph : liveGlyph);
    }
    if (heldMark) {
        heldMark->SetActive(held);
    }
}
