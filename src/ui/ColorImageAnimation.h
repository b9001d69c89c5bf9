#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace Platform::UI {
class Image;
}

// Copies its colour onto an image each frame, so that an animation of the colour tints it.
class ColorImageAnimation : public Platform::Component {
public:
    Platform::Color c{1, 1, 1, 1};
    Platform::UI::Image* i = nullptr;

protected:
    void Update() override;
};
