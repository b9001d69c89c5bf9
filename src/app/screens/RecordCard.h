#pragma once

class PiecePaper;

namespace Platform {
class GameObject;
}

namespace App {

// Reference pixels of a record card.
inline constexpr float RecordCardHeight = 520;
// The gap the card keeps to the sides of what it is placed in.
inline constexpr float RecordCardInset = 36;

// A record card under parent, as wide as parent less the insets, with its pivot at its centre:
// the date and unit on top, the small round vial and two tubes beside the three readouts, and
// a bottom row with the note, the note field (named "noteField") and the confirm control
// ("saveConfirm"), and the remove control ("recordRemove").
PiecePaper& AddRecordCard(Platform::GameObject& parent);

} // namespace App
