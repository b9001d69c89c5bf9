/*
 * Hands the base picker the keys of the mode names. A mode's number is its index in the key table,
 * so the two must stay in step.
 */
#include "ui/FeedbackSelectionPanel.h"

#include <array>

namespace {

// In the order of FeedbackMode.
constexpr std::array<const char*, 3> kModeKeys{"Off", "Sound", "SoundAndVibration"};

} // namespace

FeedbackSelectionPanel::FeedbackSelectionPanel() : ChoiceSelectionPanel("Feedback", kModeKeys) {}

std::string FeedbackSelectionPanel::ModeName(const Platform::Engine& engine, FeedbackMode mode) {
    // Mode 2 gives "SoundAndVibration"; a mode beyond the table makes at() throw instead of
    // reading past its end.
    return Name(engine, "Feedback", kModeKeys.at(static_cast<size_t>(mode)));
}
