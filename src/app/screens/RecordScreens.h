#pragma once

class UIScreen;

namespace Platform {
class GameObject;
}

namespace App {

// The save popup ("save"): the present reading as a card with a note field and a confirm
// control over a dimmed backdrop ("saveBackdrop") that closes it. Hidden until opened.
UIScreen& AddSavePopupScreen(Platform::GameObject& parent);

// The clipboard ("clipboard"): every record as a card, newest first, with the clear control
// ("clearButton") and its question ("clearConfirm", "clearCancel"), or with no record a hint
// on how to save one. Slides in from the right.
UIScreen& AddClipboardScreen(Platform::GameObject& parent);

} // namespace App
