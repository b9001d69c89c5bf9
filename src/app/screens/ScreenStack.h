#pragma once

class UIScreen;

namespace Platform {
class Engine;
}

namespace App {

// Everything over the level: the screen stack with its screens, the message popup and the
// cover that screens fade through, each on an interface canvas above the one before. Returns
// the settings screen, which the level's menu button opens.
UIScreen& AddScreenStack(Platform::Engine& engine);

} // namespace App
