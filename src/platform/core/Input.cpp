/*
 * Queues a frame's input until EndFrame empties it; a key press goes into two lists, one to poll
 * and one that keeps its order among typed text.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace Platform {

bool Input::GetKeyDown(Key key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }

void Input::PushKeyDown(Key key) {
    keysDown.push_back(key);
    edits.push_back({TextEdit::Kind::Key, key, {}});
}

void Input::PushText(const std::string& utf8) { edits.push_back({TextEdit::Kind::Text, Key::Enter, utf8}); }

void Input::PushComposition(const std::string& utf8) {
    edits.push_back({TextEdit::Kind::Composition, Key::Enter, utf8});
}

// The keyboard flags are not events and carry over.
void Input::EndFrame() {
    samples.clear();
    keysDown.clear();
    pointers.clear();
    edits.clear();
}

} // namespace Platform
