#pragma once

namespace Platform {
class Canvas;
}

// The level's artwork as vector drawing code. Each function fills a fresh transparent canvas
// of w × h pixels; the renderer rasterises it once per size.
namespace App::Artwork {

// How far the glass reaches in from a vial's outline, as a fraction of its radius (round)
// or of its thickness (tube); the spirit is drawn inside it.
inline constexpr float RoundWall = 0.1f;
inline constexpr float TubeWall = 0.1f;
// Width of the round vial's level ring as a fraction of the vial's diameter.
inline constexpr float RingStroke = 0.012f;

// Full-screen instrument body behind everything.
void Board(Platform::Canvas& c, float w, float h);
// Round surface vial: bezel, spirit, a fine cross and the level ring, whose radius is ring
// times the spirit's (the bubble's own size, so a level bubble sits just inside it).
void RoundVial(Platform::Canvas& c, float w, float h, float ring);
// The round vial's glass, drawn over the bubble.
void RoundVialGlass(Platform::Canvas& c, float w, float h);
// Horizontal tube vial with its two level marks, whose inner edges lie marks × h either side of
// the centre; a vertical tube is the same turned.
void TubeVial(Platform::Canvas& c, float w, float h, float marks);
// The tube's glass, drawn over the bubble.
void TubeVialGlass(Platform::Canvas& c, float w, float h);
// A bubble whose rim reaches the canvas's edges; level bubbles glow green.
void Bubble(Platform::Canvas& c, float w, float h, bool level);
// The window's reflection on a bubble of the same canvas, towards its top-left.
void BubbleHighlight(Platform::Canvas& c, float w, float h);
// A chevron pointing down (local -y), the downhill direction.
void Arrow(Platform::Canvas& c, float w, float h);

} // namespace App::Artwork
