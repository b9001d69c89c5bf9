#pragma once

#include "platform/core/Component.h"
#include "sensing/LevelFeedback.h"

#include <string>
#include <vector>

namespace Platform {
class Engine;
}

class SelectOptionListPanel;

// Fills the level feedback picker with the modes' names in the selected language (off, sound,
// sound and vibration), refills it when the language changes, and sets the confirmed mode.
class FeedbackSelectionPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;

    // The mode's name in the selected language; its key without a localization service.
    static std::string ModeName(const Platform::Engine& engine, FeedbackMode mode);

    void FillOptions();
    void ModeSelected(const std::string& name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> options;
};
