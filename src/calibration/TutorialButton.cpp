/*
 * Switches one control between a button and a measuring display. A press hides the button, the
 * display follows after hideTime, and Update then collects samples until calcTime has passed. The
 * means go to the subscribers, and the button is asked to return. When the other face is still up,
 * showButton and showBuffor hide it and call themselves again through a routine; isButtonOn and
 * isBufforOn tell them which pass they are in.
 */
#include "calibration/TutorialButton.h"

#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/LevelManager.h"
#include "ui/Functions.h"

using Platform::Vector2;
using Platform::Vector3;

namespace {
void Play(Platform::Animation* anim, const char* clip) {
    if (anim) {
        anim->Play(clip);
    }
}
} // namespace

void TutorialButton::Init() {
    // These flags are cleared before showButton, which would take its delayed path with isBufforOn
    // set and keep the face hidden with isEnd set.
    isBufforOn = false;
    isBufforing = false;
    isEnd = false;
    showButton(Resolve(localizedStart));
    StopAllRoutines();
    if (bufforAnim) {
        Functions::disapearObject(bufforAnim->GetGameObject());
    }
}

void TutorialButton::buttonPressed() {
    if (isButtonOn) {
        showBuffor();
    }
}

void TutorialButton::showButton(const std::string& t) {
    if (buttonText) {
        buttonText->SetText(t);
    }
    // First pass: hideBuffor clears isBufforOn, so the call made by the routine 0.6 seconds later
    // gets past this branch. isEnd is tested only on that second pass.
    if (isBufforOn) {
        hideBuffor();
        StartRoutine(showButtonCoro(t));
        return;
    }
    if (isEnd) {
        return;
    }
    Play(buttonAnim, showButtonAnim);
    isButtonOn = true;
}

void TutorialButton::hideButton() {
    Play(buttonAnim, hideButtonAnim);
    isButtonOn = false;
}

void TutorialButton::showBuffor() {
    if (isButtonOn) {
        hideButton();
        StartRoutine(showBufforCoro());
        return;
    }
    anglesStock.clear();
    vectorSum = {};
    Play(bufforAnim, showBufforAnim);
    isBufforOn = true;
    isBufforing = true;
    buf = 0.0f;
    setLabel(0.0f);
}

void TutorialButton::hideBuffor() {
    Play(bufforAnim, hideBufforAnim);
    isBufforOn = false;
}

void TutorialButton::setLabel(float r) {
    if (label) {
        label->SetValue(r);
    }
}

void TutorialButton::setActive(bool a) {
    if (button) {
        button->SetInteractable(a);
    }
}

void TutorialButton::TriggerOnCalculated(Vector2 angles) {
    if (OnCalculated.Count() == 0) {
        return;
    }
    // Subscribers run before the button is asked back, so one that sets isEnd here still keeps it
    // hidden.
    OnCalculated.Fire(angles);
    showButton(Resolve(localizedNext));
}

void TutorialButton::Update() {
    if (!isBufforing) {
        return;
    }
    anglesStock.push_back(
        {LevelManager::GetVerticalAngle(false, false), LevelManager::GetHorizontalAngle(false, false)});
    vectorSum += AccelerometerQueue::curAcc(false, false);
    buf += GetEngine().GetTime().DeltaTime();
    // The bar shows 0.25 after one second. The frame that passes four seconds would give slightly
    // more than 1, so it sets exactly 1.
    if (buf > calcTime) {
        finishMeasurement();
        setLabel(1.0f);
    } else {
        setLabel(buf / calcTime);
    }
}

// Called after Update has stored a sample, so n is at least 1. Samples (1, 3) and (3, 5) give the
// mean (2, 4). meanVector is set before the subscribers run, so they can read the value of this
// measurement.
void TutorialButton::finishMeasurement() {
    Vector2 sum;
    for (const Vector2& sample : anglesStock) {
        sum += sample;
    }
    const auto n = static_cast<float>(anglesStock.size());
    meanVector = vectorSum / n;
    isBufforing = false;
    TriggerOnCalculated({sum.x / n, sum.y / n});
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Platform::Routine TutorialButton::showButtonCoro(std::string t) {
    co_await Platform::WaitForSeconds{hideTime + 0.4f};
    showButton(t);
}

Platform::Routine TutorialButton::showBufforCoro() {
    co_await Platform::WaitForSeconds{hideTime};
    showBuffor();
}

std::string TutorialButton::Resolve(const Platform::LocalizedString& text) const {
    const auto* localization = GetEngine().GetModule<Platform::LocalizationService>();
    return localization ? localization->Resolve(text) : text.entry;
}
