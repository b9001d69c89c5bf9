#include "platform/core/Input.h"

#include <algorithm>

namespace Platform {

bool Input::GetKeyDown(Key key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }

void Input::EndFrame() {
    samples.clear();
    keysDown.clear();
    pointers.clear();
    text.clear();
}

} // namespace Platform
