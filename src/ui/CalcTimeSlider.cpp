/*
 * Lets a slider set the accelerometer queue's averaging time and shows that time on a label. A new
 * value is rounded to step, written to the queue and read back from it for the label. A slide
 * scales the label up at its start and down at its end, while a change outside a slide runs both
 * in turn. All scaling shares the one tween member, which ScaleTo replaces.
 */
#include "ui/CalcTimeSlider.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/TextBase.h"
#include "sensing/AccelerometerQueue.h"
#include "ui/MobileSlider.h"

#include <cmath>
#include <cstdio>

using namespace Platform;

std::string CalcTimeSlider::ValueText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    std::string shown = text;
    // snprintf takes the decimal separator from the C locale, so 0.4 may come out as "0,40" and is
    // turned into "0.40" here.
    for (char& c : shown) {
        if (c == ',') {
            c = '.';
        }
    }
    return shown + "s";
}

void CalcTimeSlider::Start() {
    UpdateValueText();
    if (!slider) {
        return;
    }
    slider->OnStartSlide.Add(this, [this] { ScaleIn(); });
    slider->OnEndSlide.Add(this, [this] { ScaleOut(); });
    // Set without notifying and before OnValueChanged is attached, so that showing the current
    // time does not write it back to the queue.
    slider->SetValueWithoutNotify(AccelerometerQueue::CalcTime());
    slider->OnValueChanged.Add(this, [this](float value) { OnSliderValueChanged(value); });
}

void CalcTimeSlider::OnDestroy() {
    if (slider) {
        // The callbacks capture this, so they must not outlast the component.
        slider->OnStartSlide.Remove(this);
        slider->OnEndSlide.Remove(this);
        slider->OnValueChanged.Remove(this);
    }
}

void CalcTimeSlider::UpdateValueText() {
    if (valueText) {
        valueText->SetText(ValueText(AccelerometerQueue::CalcTime()));
    }
}

void CalcTimeSlider::OnSliderValueChanged(float value) {
    if (step > 0.0f) {
        // With a step of 0.05, a value of 0.43 gives 8.6 steps, is rounded to 9 and becomes 0.45.
        value = std::round(value / step) * step;
        if (slider) {
            slider->SetValueWithoutNotify(value); // the handle shows the value taken
        }
    }
    AccelerometerQueue::SetCalcTime(value);
    UpdateValueText();
    // During a slide the start and end callbacks do the scaling; a change without one has to start
    // its own.
    if (slider && !slider->IsSliding()) {
        StartRoutine(ShowClick());
    }
}

void CalcTimeSlider::ScaleTo(float scale, Ease ease) {
    if (!valueText) {
        return;
    }
    tween = TweenModule::Of(GetEngine()).Scale(valueText->GetGameObject(), {scale, scale, scale}, effectDuration);
    tween.SetEase(ease);
}

void CalcTimeSlider::ScaleIn() {
    tween.Kill(false);
    ScaleTo(effectScale, inEase);
}

void CalcTimeSlider::ScaleOut() { StartRoutine(WaitForScaleAnimFinishEndScaleOut()); }

Routine CalcTimeSlider::ShowClick() {
    ScaleIn();
    co_await WaitForSeconds{effectDuration};
    StartRoutine(WaitForScaleAnimFinishEndScaleOut());
}

Routine CalcTimeSlider::WaitForScaleAnimFinishEndScaleOut() {
    if (tween.IsPlaying()) {
        co_await WaitForSeconds{tween.Elapsed(true)};
    }
    ScaleTo(1.0f, outEase);
}
