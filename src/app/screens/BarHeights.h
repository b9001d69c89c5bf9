#pragma once

namespace App {

// dp of the bars over the level, inside the safe area: the top one holds the menu button and
// the layout switch, the bottom one the level's actions. Screens opened over the level keep
// clear of them.
inline constexpr float TopBarHeight = 64;
inline constexpr float BottomBarHeight = 72;
// dp of the band above the bottom bar where the hint of a simulated sensor shows and messages
// pop up.
inline constexpr float HintHeight = 56;

} // namespace App
