#pragma once

#include "sensing/LevelFeedback.h"
#include "ui/ChoiceSelectionPanel.h"

// The level feedback picker: the modes' names in the selected language (off, sound, sound and
// vibration); a confirmed one becomes the mode.
class FeedbackSelectionPanel : public ChoiceSelectionPanel {
public:
    FeedbackSelectionPanel();

    // The mode's name in the selected language; its key without a localization service.
    static std::string ModeName(const Platform::Engine& engine, FeedbackMode mode);

protected:
    int Chosen() const override { return static_cast<int>(LevelFeedback::Mode()); }
    void Choose(int index) override { LevelFeedback::SetMode(static_cast<FeedbackMode>(index)); }
};
