#include "app/level/LevelSprites.h"

#include "app/art/LevelArt.h"
#include "platform/render/Sprite.h"

namespace App {

using Platform::Art;
using Platform::Canvas;
using Platform::Sprite;
using Platform::Vector2;

namespace {

std::shared_ptr<const Sprite> FromArt(const char* id, void (*draw)(Canvas&, float, float), Vector2 size) {
    return Sprite::FromArt(Art{id, draw}, size);
}

std::shared_ptr<const Sprite> MakeBubble(const char* id, bool level, Vector2 size) {
    return Sprite::FromArt(Art{id, [level](Canvas& c, float w, float h) { Artwork::Bubble(c, w, h, level); }}, size);
}

// A round vial whose level ring sits just around a centred bubble.
std::shared_ptr<const Sprite> RoundVialArt(const char* id, float diameter) {
    const float spiritRadius = diameter / 2 * (1 - LevelSizes::RoundWall);
    const float ring = (LevelSizes::RoundBubble / 2 + 0.07f) / spiritRadius;
    return Sprite::FromArt(Art{id, [ring](Canvas& c, float w, float h) { Artwork::RoundVial(c, w, h, ring); }},
                           {diameter, diameter});
}

} // namespace

LevelSprites LevelSprites::Make() {
    using S = LevelSizes;
    LevelSprites s;
    s.board = FromArt("board", Artwork::Board, {12, 30});
    s.tube = FromArt("tube", Artwork::TubeVial, S::Tube);
    s.tubeGlass = FromArt("tube-glass", Artwork::TubeVialGlass, S::Tube);
    s.uprightTube = FromArt("upright-tube", Artwork::TubeVial, S::UprightTube);
    s.uprightTubeGlass = FromArt("upright-tube-glass", Artwork::TubeVialGlass, S::UprightTube);
    s.roundVial = RoundVialArt("round-vial", S::RoundVial);
    s.roundVialGlass = FromArt("round-vial-glass", Artwork::RoundVialGlass, {S::RoundVial, S::RoundVial});
    s.largeRoundVial = RoundVialArt("large-round-vial", S::LargeRoundVial);
    s.largeRoundVialGlass =
        FromArt("round-vial-glass", Artwork::RoundVialGlass, {S::LargeRoundVial, S::LargeRoundVial});
    s.tubeBubble = MakeBubble("tube-bubble", false, S::TubeBubble);
    s.tubeBubbleLevel = MakeBubble("tube-bubble-level", true, S::TubeBubble);
    s.roundBubble = MakeBubble("round-bubble", false, {S::RoundBubble, S::RoundBubble});
    s.roundBubbleLevel = MakeBubble("round-bubble-level", true, {S::RoundBubble, S::RoundBubble});
    s.arrow = FromArt("arrow", Artwork::Arrow, {0.7f, 0.7f});
    return s;
}

} // namespace App
