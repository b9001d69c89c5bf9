#pragma once

class PiecePaper;

namespace Platform {
class GameObject;
}

namespace App {

// Reference pixels of a record card.
inline constexpr float RecordCardHeight = 520;
// A phone's width (the interface's 1080 reference pixels across) less the margins; wider
// screens centre it.
inline constexpr float RecordCardWidth = 1008;

// A record card under parent, anchored at the middle of parent's top, pivot at its centre:
// the date and unit on top, the small round vial and two tubes beside the three readouts, and
// a bottom row with the note, the note field (named "noteField") and the confirm control
// ("saveConfirm"), and the remove control ("recordRemove").
PiecePaper& AddRecordCard(Platform::GameObject& parent);

} // namespace App
