#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Platform::UI {
class TextBase;
}

class MobileSlider;

// The averaging-time setting: the slider writes the sensor queue's averaging time and the label
// shows it in seconds ("0.40s"), enlarged while a slide runs and briefly after a tap.
class CalcTimeSlider : public Platform::Component {
public:
    Platform::UI::TextBase* valueText = nullptr;
    Platform::Ref<MobileSlider> slider;
    float effectScale = 2.0f;
    float effectDuration = 0.2f; // seconds, each scale tween and a tap's hold
    Platform::Ease inEase = Platform::Ease::OutBack;
    Platform::Ease outEase = Platform::Ease::OutQuad;
    // Values are taken to whole multiples of this many seconds; 0 leaves them as they come.
    float step = 0.0f;

    // "0.40s" whatever the language: two decimals and a point.
    static std::string ValueText(float seconds);

    void UpdateValueText();
    void OnSliderValueChanged(float value);
    void ScaleIn();
    void ScaleOut();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine ShowClick();
    Platform::Routine WaitForScaleAnimFinishEndScaleOut();
    void ScaleTo(float scale, Platform::Ease ease);

    Platform::Tween tween;
};
