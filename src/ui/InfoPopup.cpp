/*
 * Runs the popup from two deadlines on the game clock. A request sets the text, the icon and both
 * deadlines, hiding pulls one of them in, and the update moves the alpha a step per frame. The
 * alpha is the fade's only state, so a request during a fade-out goes on from the value reached.
 */
#include "ui/InfoPopup.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextBase.h"

#include <algorithm>

void InfoPopup::Awake() {
    Instance = this;
    if (canvasGroup) {
        canvasGroup->Alpha = 0.0f;
    }
}

double InfoPopup::Now() const { return GetEngine().GetTime().GameTime(); }

void InfoPopup::show(const Platform::LocalizedString& message, bool doubleTapIcon) {
    const auto* localization = GetEngine().GetModule<Platform::LocalizationService>();
    show(localization ? localization->Resolve(message) : message.entry, doubleTapIcon);
}

void InfoPopup::show(const std::string& message, bool doubleTapIcon) {
    if (messageText) {
        messageText->SetText(message);
    }
    // With the default durations, a request at 10 s fades in from 10.1 s to about 10.4 s and
    // starts to fade out after 12 s.
    hideTime = Now() + static_cast<double>(displayDuration);
    showDelayTime = Now() + static_cast<double>(showDelayDuration);
    if (doubleTapIconObject) {
        doubleTapIconObject->SetActive(doubleTapIcon);
    }
}

void InfoPopup::hide() { hideTime = std::min(hideTime, Now()); }

bool InfoPopup::IsVisible() const { return canvasGroup && canvasGroup->Alpha > 0.0f; }

const std::string& InfoPopup::Message() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return messageText ? messageText->GetText() : none;
}

void InfoPopup::Update() {
    if (!canvasGroup) {
        return;
    }
    const double now = Now();
    // The share of a full fade that this frame covers: 0.03 s of a 0.3 s fade moves the alpha by
    // 0.1.
    const float step = GetEngine().GetTime().DeltaTime() / fadeDuration;
    float& alpha = canvasGroup->Alpha;
    // The hide deadline is tested first, so once it has passed the popup fades out even if the
    // fade-in was not finished.
    if (hideTime < now) {
        if (alpha > 0.0f) {
            alpha = std::max(0.0f, alpha - step);
        }
    } else if (showDelayTime < now) {
        alpha = std::min(1.0f, alpha + step);
    }
}
