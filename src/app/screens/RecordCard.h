#pragma once

class PiecePaper;

namespace Platform {
class GameObject;
}

namespace App {

// dp of a record card.
inline constexpr float RecordCardHeight = 212;
// A 411-dp phone's width less the margins; wider screens centre it.
inline constexpr float RecordCardWidth = 410;

// A record card under parent, anchored at the middle of parent's top, pivot at its centre:
// the date and unit on top, the small round vial and two tubes beside the three readouts, and
// a bottom row with the note, the note field (named "noteField") and the confirm control
// ("saveConfirm"), and the remove control ("recordRemove").
PiecePaper& AddRecordCard(Platform::GameObject& parent);

} // namespace App
