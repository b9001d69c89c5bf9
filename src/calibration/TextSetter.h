#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Platform {
class Animation;
}
namespace Platform::UI {
class TextBase;
}

// One correction angle of the calibration screen; a short clip marks each change.
class TextSetter : public Platform::Component {
public:
    // Scene configuration.
    Platform::Animation* anim = nullptr; // plays its default clip on each change
    Platform::UI::TextBase* text = nullptr;

    void setText(const std::string& t);
};
