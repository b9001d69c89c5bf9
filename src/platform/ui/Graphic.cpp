/*
 * Advances a graphic's opacity fade each frame and compares its look with the one last kept.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"

namespace Platform::UI {

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0.0f || !IsActiveAndEnabled()) {
        drawnAlpha = alpha;
        fadeDuration = 0.0f;
        return;
    }
    // Starting from the drawn opacity keeps a fade that replaces a running one from jumping.
    fadeFrom = drawnAlpha;
    fadeTo = alpha;
    fadeDuration = duration;
    fadeElapsed = 0.0f;
    fadeUnscaled = ignoreTimeScale;
}

void Graphic::KeepDrawnState() {
    keptLook = CurrentLook();
    KeepState();
}

// Before the first KeepDrawnState the kept look is empty and equals nothing, so the answer is
// false.
bool Graphic::DrawsAsBefore() const { return keptLook == CurrentLook() && StateAsKept(); }

Color Graphic::DrawnColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

void Graphic::Update() {
    if (fadeDuration <= 0.0f) {
        return;
    }
    const Time& time = GetEngine().GetTime();
    fadeElapsed += fadeUnscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (fadeElapsed >= fadeDuration) {
        drawnAlpha = fadeTo;
        fadeDuration = 0.0f;
        return;
    }
    // From 1 to 0 over 0.5 seconds, 0.2 seconds in gives 0.6.
    drawnAlpha = Lerp(fadeFrom, fadeTo, fadeElapsed / fadeDuration);
}

} // namespace Platform::UI
