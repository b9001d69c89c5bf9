/*
 * Turns the scroll view off when the slider reports the start of a slide and on again at its end.
 * Both callbacks capture this component, so they are added at start and removed when it is
 * destroyed.
 */
#include "ui/DisableScrollWhileSliding.h"

#include "platform/ui/ScrollRect.h"
#include "ui/MobileSlider.h"

void DisableScrollWhileSliding::Start() {
    if (mobileSlider) {
        mobileSlider->OnStartSlide.Add(this, [this] { DisableScroll(); });
        mobileSlider->OnEndSlide.Add(this, [this] { EnableScroll(); });
    }
}

void DisableScrollWhileSliding::OnDestroy() {
    if (mobileSlider) {
        mobileSlider->OnStartSlide.Remove(this);
        mobileSlider->OnEndSlide.Remove(this);
    }
}

void DisableScrollWhileSliding::DisableScroll() {
    if (scrollRect) {
        scrollRect->SetEnabled(false);
    }
}

void DisableScrollWhileSliding::EnableScroll() {
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
}
