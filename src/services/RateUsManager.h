#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace Kalvimo::Scripts::Settings {

// Counts the app's starts and, from the third on, once the user is back on the level after
// enough time in the app, asks once for a rating.
class RateUsManager : public Platform::Component {
public:
    static inline Platform::Ref<RateUsManager> Instance;
    static constexpr std::string_view SaveSessionNumberKey = "SessionNumber";
    static constexpr std::string_view SavePopupKey = "PopupDisplayed";
    static constexpr float MinimalTimeInAppInSec = 120.0f;
    static constexpr float MinimalTimeReducePerSession = 8.0f;

    // The number of this start, 1 for the first.
    int SessionNumber = 0;

    void TryShowPopup();
    void ShowPopup();
    void SetPopupDisplayed();
    void ResetPopup();
    void ResetConditions();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void SaveSessionNumber();
};

} // namespace Kalvimo::Scripts::Settings
