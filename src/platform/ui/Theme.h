#pragma once

#include "platform/render/Color.h"

namespace Platform::UI {

// The toolkit's neutral default look: light surfaces, one accent for values and focus, rounded
// corners. Sizes are in reference pixels of a 1080 × 1920 interface; screens restyle freely.
struct Theme {
    Color Background = Color::Hex(0xEEF0F3);
    Color Surface = Color::Hex(0xFFFFFF);
    Color Border = Color::Hex(0xC9CED6);
    Color Text = Color::Hex(0x1D2330);
    Color MutedText = Color::Hex(0x6B7280);
    Color Accent = Color::Hex(0x2F6FEB);
    Color OnAccent = Color::Hex(0xFFFFFF);
    Color Track = Color::Hex(0xD5D9E0);
    float CornerRadius = 24.0f;
    float BorderWidth = 3.0f;
    float FocusRingWidth = 5.0f;
    float FontSize = 44.0f;
    float ControlHeight = 120.0f;

    static const Theme& Default() {
        static const Theme theme;
        return theme;
    }
};

} // namespace Platform::UI
