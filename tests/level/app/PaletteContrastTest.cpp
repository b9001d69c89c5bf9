// Every text, control and bubble of both themes stands out from what it is drawn on by WCAG AA's
// contrast ratios, worked out from the palettes; the light theme's bubbles stay apart from its
// spirit for the three common colour-vision deficiencies too.
#include "app/art/Palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using App::Palette;
using App::Tone;
using Platform::Color;

constexpr double kText = 4.5;    // normal text
constexpr double kGraphic = 3.0; // controls and the bubble against the spirit

// colour painted over an opaque one, as the canvas blends: straight alpha in sRGB.
Color Over(const Color& top, const Color& below) {
    const auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

std::array<double, 3> Linear(const Color& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// A dichromat's view of linear RGB (Machado, Oliveira and Fernandes 2009, severity 1).
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kSeen{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtan{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double Luminance(const Color& c, const Matrix& vision = kSeen) {
    const auto rgb = Linear(c);
    std::array<double, 3> seen{};
    for (size_t i = 0; i < 3; ++i) {
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    }
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

double Contrast(const Color& a, const Color& b, const Matrix& vision = kSeen) {
    const double la = Luminance(a, vision), lb = Luminance(b, vision);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// fg drawn on bg, which lies on under (bg's own alpha, or bgAlpha when set).
struct Pair {
    const char* what;
    Tone fg;
    Tone bg;
    Tone under;
    double least;
    float bgAlpha = -1;
};

const std::vector<Pair>& Pairs() {
    static const std::vector<Pair> pairs{
        {"readout on the board's top", &Palette::Readout, &Palette::BoardTop, &Palette::BoardTop, kText},
        {"readout on the board's bottom", &Palette::Readout, &Palette::BoardBottom, &Palette::BoardBottom, kText},
        {"uncertainty and hint on the board", &Palette::Hint, &Palette::BoardTop, &Palette::BoardTop, kText},
        {"hint at the board's bottom", &Palette::Hint, &Palette::BoardBottom, &Palette::BoardBottom, kText},
        {"settings row label", &Palette::Readout, &Palette::Row, &Palette::Row, kText},
        {"settings row value", &Palette::Accent, &Palette::Row, &Palette::Row, kText},
        {"date and counter on a card", &Palette::Hint, &Palette::Row, &Palette::Row, kText},
        {"screen title", &Palette::Readout, &Palette::ScreenBackground, &Palette::ScreenBackground, kText},
        {"version line", &Palette::Hint, &Palette::ScreenBackground, &Palette::ScreenBackground, kText},
        {"message popup", &Palette::Readout, &Palette::PopupFace, &Palette::BoardBottom, kText},
        {"dialog message", &Palette::Hint, &Palette::PopupFace, &Palette::BoardBottom, kText},
        {"text on an accent button", &Palette::OnAccent, &Palette::Accent, &Palette::Accent, kText},
        {"text on the delete button", &Palette::OnDanger, &Palette::Danger, &Palette::Danger, kText},
        {"text and glyph on a control", &Palette::Readout, &Palette::ControlFace, &Palette::BoardBottom, kText},
        {"unit on a card", &Palette::Accent, &Palette::ControlFace, &Palette::Row, kText},
        {"held mark", &Palette::Accent, &Palette::Accent, &Palette::BoardBottom, kText, 0.16f},
        {"slider fill and picker ring", &Palette::Accent, &Palette::Row, &Palette::Row, kGraphic},
        {"slider knob", &Palette::Readout, &Palette::Row, &Palette::Row, kGraphic},
        {"toggle box edge", &Palette::Hint, &Palette::Row, &Palette::Row, kGraphic},
        {"calibration step started", &Palette::Accent, &Palette::ScreenBackground, &Palette::ScreenBackground,
         kGraphic},
        {"calibration step done", &Palette::ReadoutLevel, &Palette::ScreenBackground, &Palette::ScreenBackground,
         kGraphic},
        {"bubble's rim against the spirit", &Palette::BubbleRim, &Palette::LiquidMid, &Palette::LiquidMid, kGraphic},
        {"level bubble's rim against the spirit", &Palette::LevelRim, &Palette::LiquidMid, &Palette::LiquidMid,
         kGraphic},
    };
    return pairs;
}

struct Theme {
    const char* name;
    const Palette& palette;
};

class PaletteContrast : public ::testing::TestWithParam<Theme> {};

TEST_P(PaletteContrast, EveryPairMeetsWcagAa) {
    const Palette& p = GetParam().palette;
    for (const Pair& pair : Pairs()) {
        const Color bg = pair.bgAlpha < 0 ? p.*pair.bg : (p.*pair.bg).WithAlpha(pair.bgAlpha);
        const Color below = Over(bg, p.*pair.under);
        const Color fg = Over(p.*pair.fg, below);
        EXPECT_GE(Contrast(fg, below), pair.least) << pair.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PaletteContrast,
                         ::testing::Values(Theme{"Dark", Palette::Dark()}, Theme{"Light", Palette::Light()}),
                         [](const auto& param) { return std::string(param.param.name); });

// Under the light theme's sun the bubble and its level colour stand out from the spirit by
// brightness, not by hue alone, so that no dichromat loses them: the whole bubble, core and rim,
// as each of the three kinds of dichromacy sees it.
TEST(PaletteContrast, TheLightBubblesStandOutFromTheSpiritForEveryDichromat) {
    const Palette& p = Palette::Light();
    struct Vision {
        const char* name;
        const Matrix& matrix;
    };
    for (const Vision& vision :
         {Vision{"normal", kSeen}, Vision{"protan", kProtan}, Vision{"deutan", kDeutan}, Vision{"tritan", kTritan}}) {
        const std::pair<const char*, Tone> parts[] = {{"bubble's core", &Palette::BubbleCore},
                                                      {"bubble's rim", &Palette::BubbleRim},
                                                      {"level bubble's core", &Palette::LevelCore},
                                                      {"level bubble's rim", &Palette::LevelRim}};
        for (const auto& [part, tone] : parts) {
            EXPECT_GE(Contrast(p.*tone, p.LiquidMid, vision.matrix), kGraphic) << part << ", " << vision.name;
        }
    }
}

} // namespace
