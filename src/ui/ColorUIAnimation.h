#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace Platform::UI {
class Text;
class RichText;
} // namespace Platform::UI

// Copies its colour onto a plain and a rich text label each frame, so that an animation of the
// colour tints them.
class ColorUIAnimation : public Platform::Component {
public:
    Platform::Color c{1, 1, 1, 1};
    Platform::UI::Text* t = nullptr;
    Platform::UI::RichText* richText = nullptr;

protected:
    void Update() override;
};
