#pragma once

#include "platform/render/Color.h"

// The level's colours: a graphite instrument body, lime spirit, a pearl bubble that turns
// green when its axis is level.
namespace App::Palette {

using Platform::Color;

inline constexpr Color BoardTop = Color::Hex(0x23282f);
inline constexpr Color BoardBottom = Color::Hex(0x101317);
inline constexpr Color BezelLight = Color::Hex(0x5b636d);
inline constexpr Color BezelDark = Color::Hex(0x1a1d21);
inline constexpr Color LiquidLight = Color::Hex(0xe4f56a);
inline constexpr Color LiquidMid = Color::Hex(0xbcd83a);
inline constexpr Color LiquidDark = Color::Hex(0x6f8a16);
inline constexpr Color Marking = Color::Hex(0x1c2410, 0.85f);
inline constexpr Color Glass = Color::Hex(0xffffff, 0.55f);
inline constexpr Color BubbleCore = Color::Hex(0xfbfff0);
inline constexpr Color BubbleRim = Color::Hex(0x9db43a);
inline constexpr Color LevelCore = Color::Hex(0xe9fff1);
inline constexpr Color LevelRim = Color::Hex(0x18c964);
inline constexpr Color Readout = Color::Hex(0xf3f5f7);
inline constexpr Color ReadoutLevel = Color::Hex(0x5ef08f);
inline constexpr Color Accent = Color::Hex(0xffb547);
inline constexpr Color Hint = Color::Hex(0x9aa3ad);
// The interface around the instrument: controls, screens and the message popup.
inline constexpr Color ControlFace = Color::Hex(0x2b3038, 0.92f);
inline constexpr Color ControlOutline = Color::Hex(0xffffff, 0.14f);
inline constexpr Color ScreenBackground = Color::Hex(0x181b20);
inline constexpr Color Row = Color::Hex(0x252a31);
inline constexpr Color RowOutline = Color::Hex(0xffffff, 0.07f);
inline constexpr Color PopupFace = Color::Hex(0x3a414b, 0.97f);
inline constexpr Color Cover = BoardBottom;
inline constexpr Color Danger = Color::Hex(0xc8453c);

} // namespace App::Palette
