#pragma once

#include <string_view>

class PiecePaper;

namespace Platform {
class Canvas;
class GameObject;
} // namespace Platform

namespace App {

// dp: the widest a record card gets; narrower screens make it as wide as they leave room for.
inline constexpr float RecordCardMaxWidth = 480;
// dp of a card without a note.
inline constexpr float RecordCardBaseHeight = 172;

// A record card under parent, pivot at its centre, as tall as its content, its width left to
// the parent: the date, a held reading's tag and the unit on top; the small round vial and
// the two tubes, each with its value under it, beside a column for the card's controls (the
// remove control "recordRemove", or "saveConfirm" in the save popup, with room above it for
// one more); under them the note wrapped to the card's width, or the note field ("noteField")
// that grows to four lines, and near its limit the characters it still takes.
PiecePaper& AddRecordCard(Platform::GameObject& parent);

// The height of a card showing note at cardWidth, measured on canvas (one line a paragraph
// without one).
float RecordCardHeight(std::string_view note, float cardWidth, Platform::Canvas* canvas);

} // namespace App
