#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class Image;
}

// The full-screen cover that screen switches fade through. While it catches the pointer no
// touch reaches the controls it covers.
class Fader : public Platform::Component {
public:
    Platform::UI::Image* fadeImage = nullptr;

    void Show(float fadeInDuration);
    void Hide(float fadeOutDuration);
    void BlockInput();
    void UnblockInput();

protected:
    void Start() override;
};
