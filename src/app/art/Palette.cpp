/*
 * Holds the two colour sets of the interface and applies the one that matches the theme in force.
 * Current picks a palette from the scheme ThemeManager reports; Paint runs a colouring callback
 * with it at once and again on each theme change. The palettes are constant objects shared by
 * reference, so a theme change selects another object and alters neither.
 */
#include "app/art/Palette.h"

#include "ui/ThemeManager.h"

namespace App {

using Platform::Color;

const Palette& Palette::Dark() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. The named initialisers must follow the order in which Palette declares its members.
    static const Palette dark{
        .BoardTop = Color::Hex(0x23282f),
        .BoardBottom = Color::Hex(0x101317),
        .Vignette = Color::Hex(0x000000, 0.25f),
        .BezelLight = Color::Hex(0x5b636d),
        .BezelMid = Color::Hex(0x2e3339),
        .BezelDark = Color::Hex(0x1a1d21),
        .LiquidLight = Color::Hex(0xe4f56a),
        .LiquidMid = Color::Hex(0xbcd83a),
        .LiquidDark = Color::Hex(0x6f8a16),
        .Marking = Color::Hex(0x1c2410, 0.85f),
        .Glass = Color::Hex(0xffffff, 0.55f),
        .BubbleCore = Color::Hex(0xfbfff0),
        // Dark enough to stand out from the pale spirit by 3:1, as a meniscus does.
        .BubbleRim = Color::Hex(0x55690f),
        .LevelCore = Color::Hex(0xe9fff1),
        .LevelRim = Color::Hex(0x0b6b34),
        .Readout = Color::Hex(0xf3f5f7),
        .ReadoutLevel = Color::Hex(0x5ef08f),
        .Accent = Color::Hex(0xffb547),
        .OnAccent = Color::Hex(0x101317),
        .Hint = Color::Hex(0xa8b0b9),
        .ControlFace = Color::Hex(0x2b3038, 0.92f),
        .ControlOutline = Color::Hex(0xffffff, 0.14f),
        .ScreenBackground = Color::Hex(0x181b20),
        .Row = Color::Hex(0x252a31),
        .RowOutline = Color::Hex(0xffffff, 0.07f),
        .PopupFace = Color::Hex(0x3a414b, 0.97f),
        .Cover = Color::Hex(0x101317),
        .Danger = Color::Hex(0xc0413a),
        .OnDanger = Color::Hex(0xf3f5f7),
    };
    return dark;
}

const Palette& Palette::Light() {
    // Colours that lie on each other are chosen as groups: here the liquid is a deep blue, so
    // Marking is white, whereas the dark palette has near-black marks on yellow-green. Change one
    // and its partners need checking too. Cover equals BoardBottom in both palettes.
    static const Palette light{
        .BoardTop = Color::Hex(0xfbfbf8),
        .BoardBottom = Color::Hex(0xeceee9),
        .Vignette = Color::Hex(0x000000, 0.06f),
        .BezelLight = Color::Hex(0xd3d8de),
        .BezelMid = Color::Hex(0x9aa2ab),
        .BezelDark = Color::Hex(0x5f6873),
        .LiquidLight = Color::Hex(0x2f7cc6),
        .LiquidMid = Color::Hex(0x1a5fa8),
        .LiquidDark = Color::Hex(0x0c3566),
        .Marking = Color::Hex(0xffffff, 0.85f),
        .Glass = Color::Hex(0xffffff, 0.55f),
        .BubbleCore = Color::Hex(0xffffff),
        .BubbleRim = Color::Hex(0xcfe0f2),
        .LevelCore = Color::Hex(0xffdc3a),
        .LevelRim = Color::Hex(0xffc43d),
        .Readout = Color::Hex(0x111418),
        .ReadoutLevel = Color::Hex(0x136c34),
        .Accent = Color::Hex(0x8a4600),
        .OnAccent = Color::Hex(0xfbfbf8),
        .Hint = Color::Hex(0x4f5761),
        .ControlFace = Color::Hex(0xffffff, 0.92f),
        .ControlOutline = Color::Hex(0x111418, 0.45f),
        .ScreenBackground = Color::Hex(0xf2f3f1),
        .Row = Color::Hex(0xffffff),
        .RowOutline = Color::Hex(0x111418, 0.16f),
        .PopupFace = Color::Hex(0xffffff, 0.97f),
        .Cover = Color::Hex(0xeceee9),
        .Danger = Color::Hex(0xb3261e),
        .OnDanger = Color::Hex(0xffffff),
    };
    return light;
}

// Anything other than Light gets the dark palette. The reference stands for the theme at the
// moment of the call, so code that must follow a theme change has to call again.
const Palette& Palette::Current() { return ThemeManager::Applied() == Platform::ColorScheme::Light ? Light() : Dark(); }

void Paint(Platform::Component& owner, Coat coat) {
    // Must come before the callback is moved into the listener below, since a moved-from callback
    // can't be relied on to run.
    coat(Palette::Current());
    // The listener owns the callback and asks for the palette anew; a palette captured here would
    // keep the old theme's colours. Whatever the callback refers to must live as long as the
    // listener can fire.
    ThemeManager::OnThemeChange.Add(&owner, [coat = std::move(coat)] { coat(Palette::Current()); });
}

} // namespace App
