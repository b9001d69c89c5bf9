/*
 * Gives the base class the event to follow and the text to show, taken from the picker's own name
 * lookup so that both agree.
 */
#include "ui/FeedbackDisplayText.h"

#include "sensing/LevelFeedback.h"
#include "ui/FeedbackSelectionPanel.h"

FeedbackDisplayText::FeedbackDisplayText() : SettingText(LevelFeedback::OnModeChange) {}

std::string FeedbackDisplayText::Text() const {
    return FeedbackSelectionPanel::ModeName(GetEngine(), LevelFeedback::Mode());
}
