#pragma once

namespace App {

// Reference pixels of the bars over the level, inside the safe area: the top one holds the
// menu button and the layout switch, the bottom one the level's actions. Screens opened over
// the level keep clear of them.
inline constexpr float TopBarHeight = 150;
inline constexpr float BottomBarHeight = 180;

} // namespace App
