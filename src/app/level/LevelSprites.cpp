/*
 * Turns the level's drawing functions into sprites, each from an id, a function that draws into a
 * box of given width and height, and a size in world units. Make fills the set that VialBuilder
 * hands out to the vials. VialBuilder also calls Tube and RoundVial itself, because the marks and
 * ring on the board depend on the bubble's physics; the tubes made in Make serve as its readout
 * icons.
 */
#include "app/level/LevelSprites.h"

#include "app/art/LevelArt.h"
#include "platform/render/Sprite.h"

#include <numbers>
#include <string>

namespace App {

using Platform::Art;
using Platform::Canvas;
using Platform::Sprite;
using Platform::Vector2;

namespace {

std::shared_ptr<const Sprite> FromArt(const char* id, void (*draw)(Canvas&, float, float), Vector2 size) {
    return Sprite::FromArt(Art{id, draw}, size);
}

// A tube bubble: its reflection is a sprite of its own, cut off at the tube's ends.
std::shared_ptr<const Sprite> TubeBubble(const char* id, bool level) {
    return Sprite::FromArt(Art{id, [level](Canvas& c, float w, float h) { Artwork::Bubble(c, w, h, level); }},
                           LevelSizes::TubeBubble);
}

// The round bubble's image is held turned by half a turn, so its art is drawn turned too: the
// highlight then faces the top-left, as the glass's reflection does.
std::shared_ptr<const Sprite> RoundBubble(const char* id, bool level) {
    const auto draw = [level](Canvas& c, float w, float h) {
        // Half a turn alone sends (x, y) to (-x, -y), outside the box; with the origin first moved
        // to (w, h) it lands on (w - x, h - y).
        c.Translate(w, h);
        c.Rotate(std::numbers::pi_v<float>);
        Artwork::Bubble(c, w, h, level);
        Artwork::BubbleHighlight(c, w, h);
    };
    return Sprite::FromArt(Art{id, draw}, {LevelSizes::RoundBubble, LevelSizes::RoundBubble});
}

} // namespace

std::shared_ptr<const Sprite> LevelSprites::RoundVial(float diameter, float ringRadius) {
    const float spiritRadius = diameter / 2 * (1 - LevelSizes::RoundWall);
    // The stroke is centred on the radius it is drawn at, so half its width is added to keep the
    // inner edge at ringRadius. The result is a fraction of the spirit's radius, not of the
    // diameter.
    const float ring = (ringRadius + diameter * Artwork::RingStroke / 2) / spiritRadius;
    const std::string id = "round-vial-" + std::to_string(diameter) + "-" + std::to_string(ring);
    return Sprite::FromArt(Art{id, [ring](Canvas& c, float w, float h) { Artwork::RoundVial(c, w, h, ring); }},
                           {diameter, diameter});
}

std::shared_ptr<const Sprite> LevelSprites::Tube(Vector2 size, float marks) {
    // A fraction of the tube's thickness, not its length: the icons' 1.14 units on a tube 1.5
    // thick give 0.76.
    const float fraction = marks / size.y;
    const std::string id = "tube-" + std::to_string(size.x) + "-" + std::to_string(fraction);
    return Sprite::FromArt(Art{id, [fraction](Canvas& c, float w, float h) { Artwork::TubeVial(c, w, h, fraction); }},
                           size);
}

LevelSprites LevelSprites::Make() {
    using S = LevelSizes;
    LevelSprites s;
    s.board = Sprite::FromArt(Art{"board", Artwork::Board, Platform::ImageOpacity::Opaque}, {12, 30});
    // As icons, a tube's marks sit just around its bubble.
    s.tube = Tube(S::Tube, S::TubeBubble.x / 2 * 1.2f);
    s.tubeGlass = FromArt("tube-glass", Artwork::TubeVialGlass, S::Tube);
    // Drawn lying, 6.4 long and 1.5 thick; VialBuilder turns the object by 90 degrees to stand it
    // up.
    s.uprightTube = Tube(S::UprightTube, S::TubeBubble.x / 2 * 1.2f);
    s.uprightTubeGlass = FromArt("upright-tube-glass", Artwork::TubeVialGlass, S::UprightTube);
    s.roundVialGlass = FromArt("round-vial-glass", Artwork::RoundVialGlass, {S::RoundVial, S::RoundVial});
    s.largeRoundVialGlass =
        FromArt("round-vial-glass", Artwork::RoundVialGlass, {S::LargeRoundVial, S::LargeRoundVial});
    s.tubeBubble = TubeBubble("tube-bubble", false);
    s.tubeBubbleLevel = TubeBubble("tube-bubble-level", true);
    s.tubeBubbleReflection = FromArt("tube-bubble-reflection", Artwork::BubbleHighlight, S::TubeBubble);
    s.roundBubble = RoundBubble("round-bubble", false);
    s.roundBubbleLevel = RoundBubble("round-bubble-level", true);
    s.arrow = FromArt("arrow", Artwork::Arrow, {S::Arrow, S::Arrow});
    return s;
}

} // namespace App
