/*
 * Runs two displays that share no state. For the turn, show and hide only set flags; Update waits
 * for the arrows to appear, replays the turn each time the arrow clip ends, and carries out a stop
 * between clips. For the edges, chooseFade and blinkRout switch between one steady highlight and a
 * chain of routines that blinks the edges in turn and checks isChoosen at each link.
 */
#include "calibration/TutorialAnimationsControler.h"

#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "ui/Functions.h"

void TutorialAnimationsControler::Start() {
    if (phone) {
        // Init and the end of a turn put the phone back to this pose, so it has to be read before
        // a turn clip moves the phone.
        startPhoneRotation = phone->EulerAngles();
    }
}

void TutorialAnimationsControler::Init() {
    // A blink routine left waiting would find isChoosen false after the reset and carry on
    // blinking.
    StopAllRoutines();
    if (phoneAnim) {
        phoneAnim->Stop();
    }
    if (arrows) {
        Functions::disapearObject(*arrows);
    }
    if (phone) {
        phone->SetEulerAngles(startPhoneRotation);
    }
    isBlinking = false;
    isChoosen = false;
    buf = 0.0f;
    isAnim = false;
    wantStop = false;
    wantAnim = false;
    for (Platform::Animation* fade : fadesAnim) {
        if (fade) {
            Functions::disapearObject(fade->GetGameObject());
        }
    }
}

// i must be 0 to 4: it indexes angleArrows here and phoneAnimNames later in playTurn.
void TutorialAnimationsControler::show(int i) {
    isAnim = true;
    buf = 0.0f;
    waitingAnim = i;
    if (arrowAnim) {
        arrowAnim->Play(showArrows);
    }
    if (arrows) {
        if (arrows->ChildCount() > 0) {
            arrows->Child(0).SetLocalRotation(Platform::Quaternion());
        }
        arrows->SetEulerAngles(angleArrows[static_cast<size_t>(i)]);
    }
}

void TutorialAnimationsControler::hide() { wantStop = true; }

void TutorialAnimationsControler::Update() {
    if (isAnim) {
        buf += GetEngine().GetTime().DeltaTime();
        if (buf > appearTime) {
            isAnim = false;
            wantAnim = true;
            buf = 0.0f;
            playTurn();
        }
    }
    if (wantStop) {
        // wantStop stays set, so this is tried again each frame until the arrow clip has run out.
        // Without an arrow animation the stop takes effect at once.
        if (arrowsPlaying()) {
            return;
        }
        if (arrowAnim) {
            arrowAnim->Play(hideArrows);
        }
        if (phone) {
            phone->SetEulerAngles(startPhoneRotation);
        }
        wantStop = false;
        wantAnim = false;
        // A stop asked for before the turn began also cancels the turn, which would otherwise
        // start afterwards and loop on through the next instruction.
        isAnim = false;
    } else if (wantAnim && !arrowsPlaying()) {
        playTurn();
    }
}

void TutorialAnimationsControler::chooseFade(int f) {
    if (isChoosen) {
        playFade(choosenFade, hideFade);
    }
    const bool wasBlinking = isBlinking;
    choosenFade = f;
    isChoosen = true;
    // While the edges blink, the waiting blinkNext shows the chosen edge and ends the chain, at
    // most blinkTime later. Playing the clip here as well would show it twice.
    if (!wasBlinking) {
        playFade(f, showFade);
    }
    isBlinking = false;
}

void TutorialAnimationsControler::blinkRout() {
    if (isChoosen) {
        // Blinking resumes at the neighbour of the edge being hidden: after edge 3 this is 4,
        // which blinkNext wraps to 0.
        curFade = choosenFade + 1;
        playFade(choosenFade, hideFade);
        isChoosen = false;
        StartRoutine(delayBlink());
    } else if (!isBlinking) {
        StartRoutine(blinkNext());
    }
    isBlinking = true;
}

void TutorialAnimationsControler::hideChoosenFade() { playFade(choosenFade, hideFade); }

Platform::Routine TutorialAnimationsControler::delayBlink() {
    co_await Platform::WaitForSeconds{blinkTime * 0.5f};
    StartRoutine(blinkNext());
}

Platform::Routine TutorialAnimationsControler::blinkNext() {
    if (isChoosen) {
        playFade(choosenFade, showFade);
        co_return;
    }
    if (curFade > 3) {
        curFade = 0;
    }
    playFade(curFade, blinkFade);
    ++curFade;
    co_await Platform::WaitForSeconds{blinkTime};
    // Each link starts the next one, so the chain runs until an edge is chosen or the routines are
    // stopped.
    StartRoutine(blinkNext());
}

void TutorialAnimationsControler::playFade(int edge, const char* clip) {
    if (edge >= 0 && edge < static_cast<int>(fadesAnim.size()) && fadesAnim[static_cast<size_t>(edge)]) {
        fadesAnim[static_cast<size_t>(edge)]->Play(clip);
    }
}

void TutorialAnimationsControler::playTurn() {
    if (arrowAnim) {
        arrowAnim->Play(rotateArrows);
    }
    if (phoneAnim) {
        phoneAnim->Play(phoneAnimNames[static_cast<size_t>(waitingAnim)]);
    }
}

bool TutorialAnimationsControler::arrowsPlaying() const { return arrowAnim && arrowAnim->IsPlaying(); }
