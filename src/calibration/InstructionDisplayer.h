#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"

#include <array>

namespace Platform {
class Animation;
}
namespace Platform::UI {
class TextBase;
}

// The instruction of the procedure's current state, shown and hidden with a short clip.
class InstructionDisplayer : public Platform::Component {
public:
    // Scene configuration: one text per state 0 to 4.
    Platform::UI::TextBase* text = nullptr;
    Platform::Animation* anim = nullptr;
    std::array<Platform::LocalizedString, 5> localizedStepsText;

    void show(int i);
    // Plays the hiding clip; the text stays.
    void hide();

private:
    static constexpr const char* showAnim = "ShowInstruction";
    static constexpr const char* hideAnim = "HideInstruction";
};
