/*
 * Fades the cover by its alpha and, separately, switches whether it catches the pointer, so a
 * caller that wants both must ask for both.
 */
#include "ui/Fader.h"

#include "platform/ui/Image.h"

void Fader::Start() {
    if (!fadeImage) {
        return;
    }
    fadeImage->SetEnabled(true);
    Hide(0.1f);
    // The fade changes alpha alone; the flag has to be cleared too, or the invisible cover could
    // still catch touches.
    UnblockInput();
}

void Fader::Show(float fadeInDuration) {
    if (fadeImage) {
        fadeImage->CrossFadeAlpha(1.0f, fadeInDuration);
    }
}

void Fader::Hide(float fadeOutDuration) {
    if (fadeImage) {
        fadeImage->CrossFadeAlpha(0.0f, fadeOutDuration);
    }
}

void Fader::BlockInput() {
    if (fadeImage) {
        fadeImage->RaycastTarget = true;
    }
}

void Fader::UnblockInput() {
    if (fadeImage) {
        fadeImage->RaycastTarget = false;
    }
}
