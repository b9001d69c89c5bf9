#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/i18n/LocalizedString.h"

#include <string>

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class TextBase;
} // namespace Platform::UI

// The app's one transient message: fades in shortly after a request, stays a while and fades
// out, optionally with an icon that says "tap twice". The latest request wins; nothing queues.
class InfoPopup : public Platform::Component {
public:
    static inline Platform::Ref<InfoPopup> Instance;

    // Scene configuration.
    Platform::UI::TextBase* messageText = nullptr;
    Platform::UI::CanvasGroup* canvasGroup = nullptr;
    Platform::GameObject* doubleTapIconObject = nullptr;
    float displayDuration = 2.0f;   // seconds from a request until the fade-out begins
    float fadeDuration = 0.3f;      // seconds of a full fade in or out
    float showDelayDuration = 0.1f; // seconds from a request until the fade-in begins

    void show(const Platform::LocalizedString& message, bool doubleTapIcon);
    void show(const std::string& message, bool doubleTapIcon);
    // Starts the fade-out in the next frame; a popup already fading out or hidden is left alone.
    void hide();

    // Whether any of the popup can be seen now.
    bool IsVisible() const;
    const std::string& Message() const;

protected:
    void Awake() override;
    void Update() override;

private:
    double Now() const;

    double hideTime = 0.0;
    double showDelayTime = 0.0;
};
